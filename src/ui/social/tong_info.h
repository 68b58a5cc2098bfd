// The guild window: the member lists of the player's guild, a member's details, the notice, and the buttons that act
// on a member or on the player's own membership.
#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "core/ui_records.h"
#include "ui/base/window.h"

class iCoreShell;

namespace engine {
class Button;
class EditBox;
class Label;
class ListView;
}  // namespace engine

// One member as a list holds it.
struct KPilgarlicItem {
    GameText name{};  // at most 31 bytes
    int memberId = 0;
    GameText title{};  // empty shows as "Vô hiệu"
    bool highlight = false;
    int contribution = 0;
    int64_t joinTime = 0;  // seconds since 1970
    int nameHash = 0;
};

// The kinds of member list.
enum TongListKind { enumTONG_MEMBER = 0, enumTONG_MANAGER = 1, enumTONG_DIRECTOR = 2 };

class KuiTongInfo final : public KuiWindow {
public:
    static constexpr int kNoList = -1;
    static constexpr int kNoSelection = -1;
    static constexpr int kLeaderFigure = 3;
    // Children of the window.
    static constexpr int kSheetTag = 1001;
    static constexpr int kStringPadTag = 1002;
    static constexpr int kPopupTag = 1003;

    // Action buttons, by tag.
    enum Action { kExpel = 1, kAppoint = 2, kHandOver = 3, kLeave = 4, kRetitle = 8, kOther = 11 };
    // The menu's items, by tag.
    enum MenuItem { kDirectorTab = 1, kManagerTab = 2, kMemberTab = 3, kRecruit = 4, kClose = 5 };

    explicit KuiTongInfo(iCoreShell& shell);

    // The cache of member lists.
    static std::string CacheFilePath();

    // Where the guild's data come from: the record and the player's figure in the guild. The game calls it as it opens
    // the window, when the core has a record.
    void SetTongInfo(const KTongInfo& info, int figure);
    // Appends entries to a list and shows them if it is the shown one.
    void AddMembers(int kind, std::span<const KPilgarlicItem> entries);

    void oktouchEvent(int tag, engine::TouchPhase phase);
    void buttonCallBackFunc(int tag);
    void selectedItemEvent(int index);
    void onButtonTouched(int tag);
    // What the notice's edit box does when editing ends.
    void editBoxEditingDidEnd();

    int ShownKind() const { return m_nShownKind; }
    const std::vector<KPilgarlicItem>& List(int kind) const { return m_Lists[static_cast<size_t>(kind)]; }
    const GameText& OwnName() const { return m_szOwnName; }
    engine::ListView* MemberList() const { return m_pMemberList; }
    engine::EditBox* NoticeBox() const { return m_pNoticeBox; }
    engine::Label* NoticeLabel() const { return m_pNoticeLabel; }
    engine::Label* DetailName() const { return m_pDetail[0]; }
    engine::Label* DetailTime() const { return m_pDetail[1]; }
    engine::Label* DetailContribution() const { return m_pDetail[2]; }
    engine::Button* RecruitButton() const { return m_pRecruit; }

private:
    void BuildLayout(engine::Node& background);
    void ArrangeComposition();
    void ClearTongData();
    void UpdateListCheckButton(int kind);
    void LoadData(int kind);
    int LoadDataHandler(int kind);
    void RequestList(int kind) const;
    void OnRefresh();
    void UpdateListView();
    const KPilgarlicItem* GetSelectedPlayer() const;
    void OnAction(int action);
    void OpenPopup(DisplayView title, DisplayView content, int confirmTag, int cancelTag);
    void OpenStringPad();
    void OpenSheet(const KPilgarlicItem& target);
    // The title pad has closed: with the result tag when it was confirmed.
    void getStringPadCallBack(int tag, const DisplayText& text);
    void closeTongSheetCallBack();
    void LockList(bool locked);
    std::string SectionOf(int kind) const;

    iCoreShell& m_Shell;
    KTongInfo m_Info;
    int m_nFigure = 0;
    int m_nOwnIndex = 0;
    GameText m_szOwnName;
    GameText m_szTypedTitle;
    std::array<std::vector<KPilgarlicItem>, 3> m_Lists;
    int m_nShownKind = kNoList;
    int m_nSelected = kNoSelection;

    engine::Node* m_pBackground = nullptr;
    engine::ListView* m_pMemberList = nullptr;
    engine::Label* m_pNoticeLabel = nullptr;
    engine::EditBox* m_pNoticeBox = nullptr;
    engine::Label* m_pDetail[3] = {};
    engine::Button* m_pTabs[3] = {};  // elders, captains, members
    engine::Button* m_pRecruit = nullptr;
};
