// One character's picture: its body parts, its shadow and the effects around it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "core/npc/graphics/body_part.h"
#include "core/npc/graphics/spr_control.h"
#include "core/npc/graphics/state_sprites.h"

class KNpcBlur;
class KNpcResList;
class KNpcResNode;

class KNpcRes {
public:
    static constexpr uint8_t kOpaque = 255;
    static constexpr uint8_t kInvisibleAlpha = 128;
    static constexpr int kDefaultBlurPeriod = 3;

    // What DrawCustom highlights on a player's body; or, with FIGURE_NPC, that `look` is an NPC template.
    enum FigureGroup {
        FIGURE_HELM = 0,
        FIGURE_ARMOR = 1,
        FIGURE_WEAPON = 3,
        FIGURE_ARMOR_VARIANT = 9,
        FIGURE_HORSE = 10,
        FIGURE_NPC = 99,
    };

    KNpcRes();
    ~KNpcRes();
    KNpcRes(KNpcRes&&) noexcept;
    KNpcRes& operator=(KNpcRes&&) noexcept;

    // Binds the picture to a character type. `full` also drops the effects around the body. False for an unknown type.
    bool Init(std::string_view typeName, KNpcResList& list, bool full);
    // Takes the character out of the scene.
    void Remove(int npc, bool withAfterImages);

    // The pose. False when refused.
    bool SetAction(int action);
    bool SetArmor(int armor, int variant);
    bool SetHelm(int helm);
    bool SetHorse(int horse);
    bool SetWeapon(int weapon);
    bool SetRideHorse(bool riding);
    // With `focus`, the view centres on the character.
    void SetPos(int npc, int x, int y, int z, bool focus);
    void SetAlpha(uint8_t alpha) { m_uAlpha = alpha; }

    // Refreshes the target ring and the state sprites. The ids end at the first 0.
    void SetState(int npc, std::span<const uint8_t> stateIds, const KNpcResList& list);
    // Plays a sprite once over the character.
    void SetSpecialSpr(std::string_view file, int dx = 0, int dy = 0);

    // The icon over the head. Sleep hides the others while it lasts.
    void SetMenuState(int state);
    void SetSleepState(bool asleep);
    int GetMenuState() const;

    // `period` is the number of drawn frames between two fades.
    void SetBlur(bool on, int period = kDefaultBlurPeriod);
    // Lays after-images along a dash.
    void MakeBlurLine(int npc, int x0, int y0, int z0, int x1, int y1, int z1);

    // `frames` is the length of the doing in logic steps (0 lets the sprites loop by themselves), `frame` the step in
    // it.
    void Draw(int npc, int direction, int frames, int frame);
    // Gives the height above the icon.
    int DrawMenuState(int height, int npc);
    // Paints a figure into a window. `figure` is the template index of the player's body.
    static void DrawCustom(int view, int figure, int playerClass, int group, int look, int transparency, int tint);

    // The direction, of 64, that a frame of an uncomposed character's first action shows.
    int GetNormalNpcStandDir(int frame) const;

    // An empty control for a part that the type has no table for.
    const KSprControl& GetPart(int part) const;
    const KSprControl& GetSpecialSpr() const { return m_Special; }

private:
    void ResolveAction();
    // Out of line, so that the looks setters' common case, in which nothing changes, needs no stack frame.
    [[gnu::noinline]] void LoadGroup(LookGroup group);
    void SetMenuStateSpr();
    void DropAfterImages();

    void SoundAction(int frames, int frame);
    void PlaySound() const;
    bool IsOnScreen() const;
    KRUImage MakePartRecord(int npc, int part, KRPosition3 position, uint8_t alpha) const;
    void DrawSpecial(int npc, int lift) const;
    void DrawBody(int npc) const;
    void CaptureAfterImage(int npc, KRPosition3 position, uint8_t alpha);

    // A crowd's pictures do not fit in the caches, so what every step reads and writes comes first: the type, the
    // action and the looks that the step compares with the character's, the place, and whether a state or the target
    // ring shows. While none of them changes, a step touches nothing else of the picture.
    const KNpcResNode* m_pNode = nullptr;
    int m_nAction = ACTION_STAND;
    std::array<int, LOOK_COUNT> m_Looks = {kNoLook, kNoLook, kNoLook, kNoLook, kNoLook};
    KRPosition3 m_Position;
    bool m_bRiding = false;
    // Set by a change of armour, so that the other looks are loaded again in the same step.
    bool m_bRefresh = false;
    bool m_bShowsStates = false;
    KStateSprites::Ring m_eRing = KStateSprites::Ring::None;

    // What a change of pose writes, together: the row of the type's action table that the action, the weapon and
    // riding come to, the shadow and the body parts. Starting to run also sets the after-images, so they are here too.
    int m_nActionNo = -1;
    // A step is drawn as many times as the display shows frames, and the sound of an action starts at the first of
    // them in the first quarter of its doing: the step last drawn in that quarter, or kNotSounding outside it and
    // before a new action is drawn.
    static constexpr int kNotSounding = -1;
    int m_nSoundedFrame = kNotSounding;
    int m_nBlurPeriod = kDefaultBlurPeriod;
    bool m_bBlur = false;
    uint8_t m_uAlpha = kOpaque;
    // Which of m_Parts have a file, bit by index, so that a change of pose passes over a part that has none and gets
    // none without reading it. Only Init and LoadPart change the parts' files, and both keep it; the tests of
    // every part's state after any series of poses check it.
    uint16_t m_uPartsWithFile = 0;
    static_assert(kPartCount <= 16);
    KSprControl m_Shadow;
    // Only the parts that the type has a table for ever show anything. They lie first, in the type's order
    // (KNpcResNode::GetTabledIndex), so that the records that a change of pose writes lie together.
    std::array<KSprControl, kPartCount> m_Parts;
    PartOrder m_Order{};

    // Touched only while they show.
    KStateSprites m_States;
    KSprControl m_Special;
    KRPosition2 m_SpecialOffset;
    KSprControl m_MenuIcon;
    int m_nMenuState = 0;
    bool m_bAsleep = false;
    std::unique_ptr<KNpcBlur> m_pBlur;  // only while after-images show
};
