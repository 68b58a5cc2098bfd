// The talk box at the bottom of the screen: the speaker's figure, a script's text and the answers to it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/ui_records.h"
#include "ui/misc/script_dialog.h"

struct KRUImage;

class KuiNpcTalk final : public KuiScriptDialog {
public:
    // Pages to read, at least one. A tap anywhere turns the page, and closes the window after the last. A script's
    // line feeds are dropped; a notice of the client's own keeps its lines apart.
    KuiNpcTalk(iCoreShell& shell, std::vector<KUiInformationParam> pages, bool keepLineFeeds = false);
    KuiNpcTalk(iCoreShell& shell, const KUiQuestionAndAnswer& question);
    // A game text with no button, with "confirm", or with "confirm" and "cancel".
    KuiNpcTalk(iCoreShell& shell, std::string_view text, int buttons);

    // The frame of the speaker's figure that the window has asked the core for.
    void DrawPrimitives(const KRUImage& record);

protected:
    void Update(float seconds) override;
    bool OnTouchBegan(const engine::Touch& touch) override;

private:
    explicit KuiNpcTalk(iCoreShell& shell);

    engine::Node& AddArea(float y, float height);
    void showMsg(std::string_view text);
    void TurnInformationPage();
    void addBtnFrame(std::vector<KUiAnswer> answers);
    engine::Button& AddPageButton(engine::Node& area, float x, int step);
    void generateBtnPerPage(int page);
    void addCloseIconBtn();

    engine::Sprite& m_Box;
    engine::Node& m_Portrait;
    engine::Sprite& m_Figure;
    engine::Node& m_TextArea;
    int m_nNpc;  // the speaker, in Npc
    // Who held that slot when the window opened. Once the slot holds another, the speaker's last figure stays.
    uint32_t m_dwNpcId = 0;
    int m_nNpcTemplate = 0;
    std::optional<Vec2> m_FirstCorner;

    std::vector<KUiInformationParam> m_Pages;
    size_t m_nNextPage = 0;
    bool m_bKeepLineFeeds = false;

    std::vector<KUiAnswer> m_Answers;
    int m_nAnswerPage = 0;
    engine::Node* m_pAnswerButtons = nullptr;
    engine::Button* m_pPrevPage = nullptr;
    engine::Button* m_pNextPage = nullptr;
};
