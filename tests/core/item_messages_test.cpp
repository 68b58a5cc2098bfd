/*
 * Feeds raw server messages to the client and checks what they leave in the item pool, the local
 * player's item list, the shop and viewing state and the set of ground objects. The list maps an
 * item's id to its slot in Item and records where the item lies. Messages are built either with
 * Wire, from a decimal message number, a size and fields at byte offsets, or with Hex, from
 * literal bytes whose integers are little-endian.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <tuple>

#include "core/item/item.h"
#include "core/item/item_set.h"
#include "core/item/item_views.h"
#include "core/world/object_set.h"
#include "sample/ground_objects.h"
#include "sample/item_ids.h"
#include "support/message_fixture.h"

namespace {

using support::Hex;
using support::Wire;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

class ItemMessages : public support::MessageFixture {
protected:
    static constexpr uint32_t kId = 900;
    static constexpr sample::ItemKind kArmor = sample::Gear(EQUIP_ARMOR, sample::kGearWarrior, 2);

    // Offsets count from the message number at byte 0. Tests chain further writes onto the result,
    // and a later write to the same offset wins: I32(46, 7) turns the durability of 20 into 7.
    static Wire Sync(int action, uint32_t id = kId, int x = 1) {
        return Wire(109, 242)
            .U8(1, action)
            .I32(2, id)
            .U8(7, kArmor.genre)
            .I32(8, kArmor.detail)
            .I32(12, kArmor.particular)
            .U8(16, kArmor.level)
            .U8(17, POS_BAG)
            .U8(18, x)
            .U8(19, 2)
            .I32(46, 20)
            .I32(50, 1234)
            .I32(54, 1);
    }
    static KItemList& List() { return LocalPlayer().m_ItemList; }
    static const KItem& Held() { return Item[List().SearchID(kId)]; }
    // An item missing from the list gives a default ItemPos, so its loss shows as a failed
    // comparison instead of a null dereference.
    static ItemPos PlaceOfHeld() {
        const PlayerItem* entry = List().FindSame(List().SearchID(kId));
        return entry ? ItemPos{entry->nPlace, entry->nX, entry->nY} : ItemPos{};
    }
};

TEST_F(ItemMessages, AnItemIsAddedMovedAndRemoved) {
    // The last inlay is record 4 of 28 bytes each, counted from offset 98, and its type sits 8
    // bytes in, at 218. Of the flags at 70, 74 and 78, the values 1 and 5 count as set and -1 as
    // clear, so a plain nonzero test would not do.
    Deliver(Sync(1)
                .I32(20, 6)
                .I32(40, 3)
                .I16(44, 2)
                .I32(58, 11)
                .I16(62, -2)
                .I32(66, 99)
                .I32(70, 1)
                .I32(74, -1)
                .I32(78, 5)
                .I32(82, 12)
                .I32(86, 13)
                .I32(90, 3)
                .I32(94, sample::kEnhanceArmor)
                .I32(98 + 4 * 28 + 8, magic::lifemax_v));
    const KItem& item = Held();
    EXPECT_EQ(std::tie(item.m_nDetailType, item.m_nParticular, item.m_nLevel, item.m_nLuck, item.m_nMagicLevels.back()),
              std::tuple(kArmor.detail, kArmor.particular, 2, 6, 3));
    EXPECT_EQ(std::tie(item.m_uVersion, item.m_nDurability, item.m_uRandomSeed, item.m_nServerValue),
              std::tuple(2u, 20, 1234u, 11));
    EXPECT_EQ(std::tie(item.m_nTimeLimitKind, item.m_nExpireTime, item.m_bNoSell, item.m_bNoTrade, item.m_bNoDrop),
              std::tuple(-2, 99, true, false, true));
    EXPECT_EQ(std::tie(item.m_nScriptParam, item.m_nServerByte, item.m_nEnhanceLevel, item.m_nEnhanceKind),
              std::tuple(12, 13, 3, sample::kEnhanceArmor));
    EXPECT_EQ(item.m_aryInlay.back().attrib.nAttribType, magic::lifemax_v);
    EXPECT_EQ(PlaceOfHeld(), (ItemPos{POS_BAG, 1, 2}));

    // Six bytes name two cells, the one the item leaves and the one it goes to: 1,2 to 3,4 within
    // the bag here, then from 3,4 to cell 0,1 of the repository.
    Receive(Hex("70 010102 010304"));
    EXPECT_EQ(PlaceOfHeld(), (ItemPos{POS_BAG, 3, 4}));
    Receive(Hex("8a 030304 040001"));
    EXPECT_EQ(PlaceOfHeld(), (ItemPos{POS_REPOSITORY, 0, 1}));
    // Removal goes by id alone and must free the pool entry too, not just the place in the list.
    // SearchID answers 0 for an id that is not held.
    Deliver(Wire(110, 5).I32(1, kId));
    EXPECT_EQ(ItemSet.SearchID(kId), 0);
}

TEST_F(ItemMessages, TheActionSaysWhetherToCreateMarkAndAnnounce) {
    const struct {
        int action;
        bool creates, marks, announces;
    } cases[] = {{0, false, false, false}, {1, true, false, false}, {2, true, true, false},  {3, true, true, true},
                 {4, false, true, true},   {5, false, true, false}, {-1, true, false, false}};
    for (const auto& [action, creates, marks, announces] : cases) {
        SCOPED_TRACE(action);
        List().RemoveAll();
        // Actions 0, 4 and 5 update an item that is already there, so they need one delivered
        // first. Forget comes after it so that only the action under test is counted, and the size
        // of 1 below shows that an update adds no second entry.
        if (!creates) Deliver(Sync(1));
        Forget();
        Deliver(Sync(action).I32(46, 7));
        ASSERT_EQ(List().Items().size(), 1u);
        EXPECT_EQ(Held().m_nDurability, 7);
        // The mark is the frame at which the item stops being new, 180 loops from now; 0 means it
        // was not marked.
        EXPECT_EQ(Held().m_nNewUntilFrame, marks ? static_cast<int>(g_SubWorldSet.m_nLoopCount) + 180 : 0);
        EXPECT_EQ(SystemMessages().size(), announces ? 1u : 0u);
    }
}

TEST_F(ItemMessages, AnItemThatTheListRefusesGivesItsSlotBack) {
    const int free = ItemSet.FindFree();
    // The item takes a pool slot before the list can turn down column 200, so the slot has to be
    // handed back. Action 3 would announce an accepted item, which is why silence matters here.
    // Action 6, past the table above, must not use up a slot either.
    Deliver(Sync(3, kId, 200));
    Deliver(Sync(6));
    EXPECT_EQ(ItemSet.FindFree(), free);
    EXPECT_THAT(SystemMessages(), IsEmpty());
}

TEST_F(ItemMessages, WearWarnsNearTheEnd) {
    Deliver(Sync(1));
    const int limit = Held().GetMaxDurability() / ItemSet.m_Scales.nWarningBaseline;
    // The changes are signed and start from a durability of 20. With a limit of 3 they would be
    // -16, -1 and -3, giving 4, 3 and 0: no message just above the limit, a warning on reaching
    // it, and the broken message at zero.
    for (const int change : {limit + 1 - 20, -1, -limit}) Deliver(Wire(149, 9).I32(1, kId).I32(5, change));
    EXPECT_THAT(SystemMessages(), ElementsAre(HasSubstr("sắp hỏng"), EndsWith("đã bị hỏng rồi")));
}

TEST_F(ItemMessages, WearLeavesAnIndestructibleItemAloneAndStopsAtNothing) {
    const struct {
        int durability, change;
        int after;
        // kIndestructible is a marker and not an amount, so taking 3 from it must change nothing.
        // In the second case 2 - 5 stops at 0 instead of going down to -3, and still reports the
        // item as broken.
        bool broken;
    } cases[] = {{kIndestructible, -3, kIndestructible, false}, {2, -5, 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.durability);
        List().RemoveAll();
        Forget();
        Deliver(Sync(1).I32(46, c.durability));
        Deliver(Wire(149, 9).I32(1, kId).I32(5, c.change));
        EXPECT_EQ(Held().m_nDurability, c.after);
        if (c.broken) {
            EXPECT_THAT(SystemMessages(), ElementsAre(EndsWith("đã bị hỏng rồi")));
        } else {
            EXPECT_THAT(SystemMessages(), IsEmpty());
        }
    }
}

TEST_F(ItemMessages, MoneyTimersShopsAndViewsReachTheirHolders) {
    Receive(Hex("6f 0a000000 14000000 00000000"));
    EXPECT_EQ(std::tuple(List().GetRoomMoney(ROOM_BAG), List().GetRoomMoney(ROOM_REPOSITORY)), std::tuple(10, 20));
    // The byte names the timer that starts: the check for 1 now fails while the one for 0 still
    // passes.
    Receive(Hex("89 01"));
    EXPECT_EQ(std::tuple(List().CheckNextTimeUse(0), List().CheckNextTimeUse(1)), std::tuple(true, false));

    Forget();
    Deliver(Wire(125, 25).I32(1, 1));
    Deliver(Wire(126, 25).I32(1, 2).I32(5, 1).I32(9, 80));
    Deliver(Wire(128, 5));
    Deliver(Wire(144, 59)
                .U8(1, PLACE_ARMOR)
                .I32(2, 5)
                .I32(8, kArmor.detail)
                .I32(12, kArmor.particular)
                .U8(16, 2)
                .I32(41, 9)
                .I32(47, 77));
    Deliver(Wire(145, 117).Text(1, "Lan").I32(109, 3).I32(113, 4));
    // Five messages give four notifications, and their order is checked as well as their codes.
    EXPECT_THAT(NotifiedCodes(), ElementsAre(19, 47, 36, 51));
    const BuySellInfo& shop = LocalPlayer().m_BuyInfo;
    EXPECT_EQ(std::tie(shop.shopIndex, shop.moneyKind, shop.pricePercent), std::tuple(2, 1, 80));
    // Viewed equipment has its own table of slots by body place, apart from the local player's
    // list, but the items themselves live in the same Item pool.
    const KItem& viewed = Item[g_cEquipItem.m_Items[PLACE_ARMOR]];
    EXPECT_EQ(std::tie(viewed.m_dwID, viewed.m_nLevel, viewed.m_nDurability, viewed.m_uRandomSeed),
              std::tuple(5u, 2, 9, 77u));
    const auto [parade] = Notified(NTF_OPEN_PARADE_ITEM).at(0);
    EXPECT_EQ(std::tuple(FieldText(parade.name), parade.ranking, parade.pkValue), std::tuple("Lan", 3u, 4));
}

TEST_F(ItemMessages, AGroundObjectIsAskedForAddedOnceChangedAndRemoved) {
    // The bytes e8 03 00 00 are 1000, or 3 * 256 + 232. State and direction messages for an object
    // the client does not know change nothing yet; each makes it ask the server for that object.
    Receive(Hex("50 01 e8030000"));
    Receive(Hex("51 08 e8030000"));
    EXPECT_THAT(TakeSent(), ElementsAre(Hex("4a e8030000"), Hex("4a e8030000")));

    Wire add = Wire::Variable(79, 47)
                   .I32(4, 1000)
                   .I32(8, sample::kObjGearDrop)
                   .I32(12, kHere.x)
                   .I32(16, kHere.y)
                   .I32(20, 1)
                   .I32(24, 2)
                   .U8(29, 3)
                   .U8(32, 4)
                   .U8(33, 5)
                   .I32(34, 6)
                   .I32(38, 7)
                   .I32(42, 8)
                   .U8(46, 2)
                   .Text(47, "Sword");
    Deliver(add);
    // A second add for the same id is ignored, so the object keeps its first name.
    Deliver(add.Text(47, "Other"));
    const KObj& object = Object[ObjSet.FindID(1000)];
    const KObjItemInfo& info = object.m_ItemInfo;
    EXPECT_EQ(std::tie(info.amount, info.itemId, info.width, info.height, info.quality, info.genre, info.detail,
                       info.owner, info.dropping),
              std::tuple(1, 2, 3, 4, 5, 6, 7, 8u, true));
    EXPECT_EQ(std::tuple(object.m_strName, object.GetMpsPos()), std::tuple("Sword", kHere));

    // The same two messages as at the start now find their object and take effect. TakeSent has
    // already emptied the queue, so the last check shows that no new request went out.
    Receive(Hex("50 01 e8030000"));
    Receive(Hex("51 08 e8030000"));
    EXPECT_EQ(std::tie(object.m_nState, object.m_nDir), std::tuple(1, 8));
    Receive(Hex("52 e8030000 00"));
    EXPECT_EQ(ObjSet.FindID(1000), 0);
    EXPECT_THAT(TakeSent(), IsEmpty());
}

}  // namespace
