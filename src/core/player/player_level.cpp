// KPlayer: experience, levels, granted points and money.
#include <array>
#include <string>
#include <utility>

#include "base/format.h"
#include "base/ini_file.h"
#include "base/random.h"
#include "base/wrapping.h"
#include "core/client_callback.h"
#include "core/npc/npc.h"
#include "core/player/player.h"
#include "core/player/player_set.h"
#include "net/protocol/item_messages.h"
#include "net/protocol/player_messages.h"

namespace {

// Experience takes all of 64 bits, and so can the gap between two amounts.
void AnnounceExperience(int64_t from, int64_t to) {
    // Unsigned subtraction wraps where the signed one could overflow. From 500 to 300 the gain
    // wraps to 200 below zero, and 0 - gain turns it back into a loss of 200. Equal amounts
    // announce nothing.
    const uint64_t gain = static_cast<uint64_t>(to) - static_cast<uint64_t>(from);
    if (to > from) PostSystemMessage(t_sprintf("Bạn nhận được %s điểm kinh nghiệm"_tcvn, std::to_string(gain)));
    if (to < from) PostSystemMessage(t_sprintf("Bạn tổn thất %s điểm kinh nghiệm"_tcvn, std::to_string(0 - gain)));
}

// The format must hold exactly one %d, for the level; the body's level must therefore be stored
// before this is called.
void AnnounceLevel(KNpc& body, const GameText& format) {
    PostSystemMessage(t_sprintf(format, body.m_nLevel), SMT_PLAYER, SMCT_NOTICE, 1);
    body.SetInstantSpr(kInstantLevelUp);
}

}  // namespace

void KPlayer::s2cGetCurAttribute(ByteReader message) {
    const auto grant = message.Read<CurAttributeMessage>();
    if (!grant) return;
    // An attribute outside these four matches no case and the grant is ignored.
    switch (grant->attribute) {
        case BaseAttribute::kStrength: return AddBaseStrength(grant->points);
        case BaseAttribute::kDexterity: return AddBaseDexterity(grant->points);
        case BaseAttribute::kVitality: return AddBaseVitality(grant->points);
        case BaseAttribute::kEnergy: return AddBaseEngergy(grant->points);
    }
}

void KPlayer::s2cSetExp(int64_t experience) {
    AnnounceExperience(m_nExp, experience);
    m_nExp = experience;
}

void KPlayer::s2cLevelUp(ByteReader message) {
    const auto levelUp = message.Read<LevelUpMessage>();
    if (!levelUp || !IsNpcIndex(m_nIndex)) return;
    KNpc& body = Body();
    const bool reset = levelUp->resetAttributes != 0;

    // The experience that completed the level is announced here, because the counter is about to
    // restart at 0. With 900 of 1000 points, the message reports a gain of 100. This has to
    // precede the next two assignments, which overwrite both amounts.
    if (!reset && body.m_nLevel < levelUp->level && m_nExp < m_nNextLevelExp)
        AnnounceExperience(m_nExp, m_nNextLevelExp);
    m_nExp = 0;
    m_nNextLevelExp = levelUp->nextLevelExperience;
    // ResetAttribute and AnnounceLevel read the level from the body, so it is set before either
    // runs.
    body.m_nLevel = levelUp->level;

    if (reset) {
        ResetAttribute();
        AnnounceLevel(body, "Đẳng cấp hiện tại của bạn là %d cấp"_tcvn);
    }
    SetBaseResistData();
    UpdateCurData();
    AnnounceLevel(body, "Đẳng cấp đạt %d cấp"_tcvn);
}

void KPlayer::ResetAttribute() {
    KNpc& body = Body();
    KIniFile file;
    // Each class has two files, one for each sex: sex 1 and class 3 give 1 + 3 * 2 = 7, hence
    // NewPlayerIni07.ini. If the file cannot be loaded, the points and maximums stay as they were.
    const int fileNumber = WrappingAdd(body.m_nSex, body.m_nClass * 2);
    if (!file.Load(Format("\\settings\\npc\\player\\NewPlayerIni%02d.ini", fileNumber))) return;

    const auto role = [&](const char* key) { return file.GetInteger("ROLE", key); };
    // These are plain assignments that drop all earlier points. The life and mana maximums must be
    // set before the AddBase calls below, which add to them.
    m_nStrength = role("ipower");
    m_nDexterity = role("iagility");
    m_nVitality = role("iouter");
    m_nEngergy = role("iinside");
    body.m_Base.lifeMax = role("imaxlife");
    body.m_Base.manaMax = role("imaxinner");
    body.m_Base.staminaMax = role("imaxstamina");

    const KLevelAdd& table = PlayerSet.m_cLevelAdd;
    const int level = body.m_nLevel;
    std::array gains = {
        table.GetStrengthPerLevel(1, level, body.m_nClass), table.GetDexterityPerLevel(1, level, body.m_nClass),
        table.GetConstitutionPerLevel(1, level, body.m_nClass), table.GetIntellectPerLevel(1, level, body.m_nClass)};
    // One extra point for each level after the first goes to a randomly drawn attribute, so level
    // 10 spreads 9 points and level 1 none. The order of gains must match the four calls below.
    for (int reached = 2; reached <= level; ++reached) AddTo(gains[g_Random(gains.size())], 1);

    // Going through the AddBase functions also raises base life, mana, attack rating and evade,
    // and each call ends by rebuilding the current values.
    AddBaseStrength(gains[0]);
    AddBaseDexterity(gains[1]);
    AddBaseVitality(gains[2]);
    AddBaseEngergy(gains[3]);
}

void KPlayer::s2cSyncMoney(ByteReader message) {
    const auto money = message.Read<SyncMoneyMessage>();
    if (!money) return;
    int bag = money->bagMoney;
    int store = money->storeMoney;
    const int offer = money->tradeMoney;

    if (m_cMenuState.m_bTrading) {
        // The offer is shown as already gone, from the bag first.
        bag = WrappingSubtract(bag, offer);
        // What the bag cannot cover is taken from the store. With 300 in the bag, 100 in the store
        // and an offer of 350, the bag falls to -50, the exchange leaves 0 there and the store
        // becomes 50.
        if (bag < 0) AddTo(store, std::exchange(bag, 0));
        // A money sync during a trade takes back both confirmations, so each side has to confirm
        // again on the new amounts.
        m_cTrade.m_bConfirmed = m_cTrade.m_bPartnerConfirmed = false;
    } else if (const int held = m_ItemList.GetEquipmentMoney(); bag > held) {
        PostSystemMessage(t_sprintf("Bạn nhận được %d tiền"_tcvn, bag - held));
    }
    m_ItemList.SetMoney(bag, store, offer);
}
