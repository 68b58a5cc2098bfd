// The ranking window: five pages of up to four tabs, each tab one ladder of the server, and the rows that it sends.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "base/ini_file.h"
#include "core/ui_records.h"
#include "ui/base/window.h"

class iCoreShell;

namespace engine {
class Button;
class ListView;
}  // namespace engine

// One ladder as the settings file names it. The window lists none of them.
struct KRankIndexNode {
    KRankIndex index;
    GameText name;  // at most 127 bytes
    GameText unit;  // at most 15 bytes
    int nodeCount = 0;
};

class KuiRankInfo final : public KuiWindow {
public:
    static constexpr int kPageCount = 5;
    static constexpr int kTabCount = 4;
    static constexpr int kColumnCount = 7;

    // With `arrange` the ladders of the settings file are read, and the rows of earlier windows forgotten.
    KuiRankInfo(iCoreShell& shell, bool arrange);

    // The ladders that the server or the settings file offers. Until a window has some it asks for no rows.
    void NewIndexArrive(std::span<const KRankIndex> entries, bool fromServer);
    // Rows of a ladder; they are listed on the next frame, after those that arrived before.
    void NewRankArrive(int ladderId, std::span<const KRankMessage> rows);

    // Nothing happens for the page or tab that is chosen already.
    void ChoosePage(int page);
    void ChooseTab(int tab);

    int CurrentPage() const { return m_nCurrentPage; }
    int CurrentTab() const { return m_nCurrentTab; }
    engine::ListView& RankList() const { return *m_pRankList; }

    // Shared by successive windows.
    static std::vector<KRankIndexNode> m_IndexData;
    static std::vector<KRankMessage> m_RankData;
    static bool m_bIsRankDataChange;
    // The ladder settings, read the first time ladders are added.
    static KIniFile m_IndexIDIni;

    // Of the rows received, by ladder.
    static constexpr std::string_view kCacheFileName = "ladderdata.ini";
    static std::string CacheFilePath();

protected:
    void Update(float seconds) override;

private:
    void ArrangeDefaultData();
    void AddIndex(std::span<const KRankIndex> entries, bool fromServer);
    void LoadTabs();
    void SetColumns();
    void QueryLadder(int ladderId);
    static void CountInCache(int ladderId, std::span<const KRankMessage> rows);

    iCoreShell& m_Shell;
    engine::Node* m_pWidgets = nullptr;
    engine::ListView* m_pRankList = nullptr;
    engine::Button* m_pPages[kPageCount] = {};
    engine::Button* m_pTabs[kTabCount] = {};
    engine::Label* m_pColumns[kColumnCount] = {};
    bool m_bHasIndex = false;
    int m_nCurrentPage = -1;
    int m_nCurrentTab = -1;
};
