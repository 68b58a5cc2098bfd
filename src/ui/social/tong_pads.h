// The two small modal forms of the guild window: a line of text, and the form for founding a guild or appointing a
// member.
#pragma once

#include <string>

#include "ui/base/window.h"

namespace engine {
class Button;
class EditBox;
}  // namespace engine

// The guild windows' choice button: a white title on the selection picture, shrunk a little, with no tap action.
engine::Button& AddTongChoice(engine::Node& parent, std::string_view title, Vec2 at, int tag);

// Asks for one line. It reports the result tag on confirm and kNoChoice on cancel; Text() is read in onClose.
class KuiTongGetString final : public KuiWindow {
public:
    // None of the pad but its background is built when its picture is missing.
    KuiTongGetString(bool editable, std::string_view title, std::string_view placeholder, int kept, int maxLength,
                     int resultTag);

    // As typed (UTF-8).
    std::string Text() const;
    engine::EditBox* Box() const { return m_pEditBox; }

    void Confirm();
    void Cancel();

private:
    engine::EditBox* m_pEditBox = nullptr;
    int m_nResultTag;
    int m_nMaxLength;
    int m_nKept;
};

// What the guild form asks for.
enum RESULT_TYPE {
    RESULT_TYPE_CREATE = 0,   // founding: a name and a camp
    RESULT_TYPE_APPOINT = 2,  // appointing: the member's name and a rank
};

class KuiTongSheet final : public KuiWindow {
public:
    static constexpr int kNoChoiceYet = -1;
    static constexpr int kCancelTag = 1;
    static constexpr int kConfirmTag = 2;

    KuiTongSheet(int type, std::string_view title, std::string_view text, int first, int second);

    // -1 until a choice button is released; else a camp (founding) or a list kind (appointing).
    int Choice() const { return m_nChoice; }
    engine::EditBox* Box() const { return m_pEditBox; }
    engine::Button* ChoiceButton(int tag) const { return tag >= 0 && tag < 3 ? m_pChoices[tag] : nullptr; }

    void oktouchEvent(int tag, engine::TouchPhase phase);
    void buttonCallBackFunc(int tag);

private:
    void ShowSystemMessage(std::string_view text) const;

    int m_nType;
    int m_nChoice = kNoChoiceYet;
    int m_nFirst, m_nSecond;
    engine::EditBox* m_pEditBox = nullptr;
    engine::Button* m_pChoices[3] = {};
};
