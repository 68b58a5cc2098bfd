// The numbers by which the server names the texts that are built into the client.
#pragma once

#include <cstdint>

// A comment gives the parameter, which is an int32 unless it says text.
enum class ShownMessage : uint16_t {
    kLevelLimit = 1,
    kKickedFromTeam = 2,  // text: the name
    kTeamDismissed = 3,
    kLeftTeam = 4,           // a character's id
    kTeamInviteRefused = 5,  // text: the name
    kNoSuchTeam = 6,
    kJoinedTeamFull = 7,
    kJoinedTeam = 8,
    kNoviceTeam = 9,
    kCaptainChangeFailed = 10,  // a member's id
    kOthersItem = 11,
    kItemTooFar = 12,
    kMoneyLost = 13,  // the amount
    kTradeBagFull = 15,
    kPartnerBagFull = 16,
    kMoneyLimit = 17,
    kPartnerMoneyLimit = 18,
    kTradeRefused = 19,  // a character's id
    kItemReceived = 20,  // text: the item's name
    kOthersMoney = 21,
    kCannotCreateTeam = 22,
    kAppliedTeamFull = 23,
    kAppliedTeamOtherCamp = 24,
    kOwnTeamFull = 25,
    kTargetOtherCamp = 26,
    kTargetCannotTeam = 27,
    kTeamInviteSent = 28,  // text: the name
    kPKValueLocked = 30,   // the PK value
    kNoviceCannotPK = 31,
    kNotInFightMode = 32,
    kNoviceCannotFeud = 33,
    kInDuel = 34,
    kInFeud = 35,
    kCannotKillTarget = 36,
    kTargetNotInFightMode = 37,
    kTargetInFeud = 38,
    kCannotFeud = 39,
    kCampChangeWait = 40,  // milliseconds
    kCampLockedByState = 41,
    kCampLockedByTeam = 42,
    kPKValueTooHigh = 43,
    kExperienceTooLow = 44,
    kDied = 45,
    kDiedMayRevive = 46,
    kItemLost = 47,  // text: the item's name
    kUnprotectedState = 48,
    kSelfUnprotected = 49,
    kTargetUnprotected = 50,  // a character's id
    kBagFull = 51,
    kNoMoney = 53,
    kNoCoins = 54,
    kNoBoundCoins = 55,
    kNoFortune = 56,
    kNoReputation = 57,
    kNoSavings = 58,
    kNoHonour = 59,
    kNoPrestige = 60,
    kUnlockFirst = 61,
    kCannotDrop = 62,
    kCannotHandle = 63,
    kNoTownPortalHere = 64,
    kBrokenBeyondRepair = 65,
    kSameKindPresent = 66,
    kNotForShortcut = 67,
    kEnchaseDone = 68,
    kEnchaseFailed = 69,
    kEnchaseNoMoney = 70,
    kEnchaseWrongMaterial = 71,
    kEnchaseMismatch = 72,
    kMeridianNoMaterial = 86,
    kMeridianDone = 87,
    kMeridianFailed = 88,
};
