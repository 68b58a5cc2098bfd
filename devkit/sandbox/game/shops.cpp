// The shops: the general store, the smithy and the item mall with its coins, buying and selling, and the storage chest.
#include <algorithm>
#include <map>
#include <memory>

#include "net/protocol/item_messages.h"
#include "net/protocol/world_messages.h"
#include "sandbox/game/game_server.h"
#include "sandbox/game/items.h"
#include "sandbox/game/talk.h"

namespace sandbox {
namespace {

constexpr int kFullPrice = 100;  // percent
constexpr int kMaxPiecesBought = 100;
constexpr int kSellDivisor = 4;  // a shop pays a quarter of the price in the tables

// What the mall's exchange button gives for how much money, as the mall's notice says: a beginner's money is enough
// for a first exchange or two.
constexpr int kExchangedCoins = 10;
constexpr int kExchangePrice = 1'000;

constexpr int kCoinCurrency = 1;
// The bag's "đồng" row and the mall's points box read this extra point: here it counts the coins in the bag, which is
// what the mall takes.
constexpr int kCoinPoint = 1;
constexpr ServerNotice kCoinPointNotice =
    static_cast<ServerNotice>(static_cast<int>(ServerNotice::kFirstExtPoint) + kCoinPoint);

// The client rolls the goods itself, row by row of the goods table, from a seed of its own; a bought piece of
// equipment is the one that it showed when it comes with the seed of its row.
constexpr uint32_t kFirstGoodsSeed = 42;
constexpr int kDrawsPerPiece = 10;  // one for each base and each magic attribute
constexpr uint32_t NextSeed(uint32_t seed) { return seed * 3877 + 29573; }

uint32_t GoodsSeed(int shop, int slot) {
    uint32_t seed = kFirstGoodsSeed;
    for (int row = 0; row < sample::kShopCount; ++row) {
        for (int column = 0; column < std::ssize(sample::kShops[row]); ++column) {
            if (row == shop && column == slot) return seed;
            if (sample::kShops[row][column].kind.genre != GENRE_EQUIPMENT) continue;
            for (int draw = 0; draw < kDrawsPerPiece; ++draw) seed = NextSeed(seed);
        }
    }
    return 0;
}

class Shops : public Family {
public:
    explicit Shops(GameServer& server) : Family(server) {
        server.On<BuyPacket>([this](Session& session, const BuyPacket& packet) { OnBuy(session, packet); });
        server.On<SellPacket>([this](Session& session, const SellPacket& packet) { OnSell(session, packet); });
        server.On<NotifyPacket>([this](Session& session, const NotifyPacket& packet) { OnNotice(session, packet); });
    }

    void OnStart() override {
        Talk& talk = m_server.Get<Talk>();
        talk.AddTopic(sample::kNpcMerchant,
                      {"Mua bán", [this](Session& session) { OpenShop(session, sample::kShopGeneralStore); }});
        talk.AddTopic(sample::kNpcSmith,
                      {"Mua bán", [this](Session& session) { OpenShop(session, sample::kShopSmithy); }});
        talk.AddTopic(sample::kNpcStorekeeper,
                      {"Mở rương", [](Session& session) { session.Send(OpenOtherBoxMessage{}); }});
    }

    void OnEnterMap(Session& session) override {
        m_open.erase(&session);
        m_toldCoins.erase(&session);
    }
    void OnLeave(Session& session) override {
        m_open.erase(&session);
        m_toldCoins.erase(&session);
    }

    // Coins come and go by many ways (the exchange, the mall, trades, the chest, the ground), so their count is
    // looked at once a step rather than at each.
    void OnTick() override {
        for (Session& session : m_server.Sessions()) {
            if (!session.inWorld) continue;
            const int coins = CountItems(session.character, sample::kMallCoin);
            const auto [told, first] = m_toldCoins.try_emplace(&session, coins);
            if (!first && told->second == coins) continue;
            told->second = coins;
            session.Send(NotifyClientMessage{.kind = kCoinPointNotice, .value = coins});
        }
    }

private:
    void OpenShop(Session& session, int shop) {
        const BuySellInfo info{.shopIndex = shop, .moneyKind = 0, .pricePercent = kFullPrice};
        m_open[&session] = info;
        session.Send(OpenShopMessage{.info = info});
    }

    void OpenMall(Session& session, int tab) {
        if (tab < 0 || tab >= sample::kShopCount - sample::kShopMallFeatured) return;
        const BuySellInfo info{
            .shopIndex = sample::kShopMallFeatured + tab, .moneyKind = kCoinCurrency, .pricePercent = kFullPrice};
        m_open[&session] = info;
        session.Send(OpenSuperShopMessage{.info = info});
    }

    void OnNotice(Session& session, const NotifyPacket& packet) {
        if (packet.id == NOTIFY_SUPER_SHOP_OPEN) return OpenMall(session, packet.value);
        if (packet.id != NOTIFY_EXCHANGE_COIN) return;
        Character& character = session.character;
        if (character.bagMoney < kExchangePrice) return session.Show(ShownMessage::kNoMoney);
        if (!GiveItem(character, MakeItem(sample::kMallCoin, kExchangedCoins))) {
            return session.Show(ShownMessage::kBagFull);
        }
        Pay(character, kExchangePrice);
    }

    // Only from the shop that the player has open, and all or nothing.
    void OnBuy(Session& session, const BuyPacket& packet) {
        Character& character = session.character;
        const auto open = m_open.find(&session);
        if (open == m_open.end() || open->second.shopIndex != packet.shop) return SyncMoney(character);
        const auto& shop = sample::kShops.at(packet.shop);
        if (packet.goods < 0 || packet.goods >= std::ssize(shop) || packet.count <= 0 ||
            packet.count > kMaxPiecesBought) {
            return SyncMoney(character);
        }

        const sample::Goods& goods = shop[packet.goods];
        const int64_t price = int64_t{goods.Price()} * open->second.pricePercent / 100 * packet.count;
        const bool inCoins = open->second.moneyKind == kCoinCurrency;
        const int held = inCoins ? CountItems(character, sample::kMallCoin) : character.bagMoney;
        if (price > held) return session.Show(inCoins ? ShownMessage::kNoCoins : ShownMessage::kNoMoney);

        Item item = MakeItem(goods.kind, packet.count);
        if (item.IsEquipment()) item.seed = GoodsSeed(packet.shop, packet.goods);
        item.scriptParam = goods.scriptParam;
        if (!GiveItem(character, item)) return session.Show(ShownMessage::kBagFull);
        if (inCoins) {
            ConsumeItems(character, sample::kMallCoin, static_cast<int>(price));
            SyncMoney(character);
        } else {
            Pay(character, price);
        }
    }

    void OnSell(Session& session, const SellPacket& packet) {
        Character& character = session.character;
        Item* item = FindItem(character, packet.itemId);
        const auto open = m_open.find(&session);
        if (!item || item->at.nPlace != POS_BAG || item->noSale || open == m_open.end() ||
            open->second.moneyKind != 0) {
            return SyncMoney(character);
        }
        // As the client reckons it: an item that may not be traded fetches nothing.
        const int64_t price = item->noTrade ? 0 : int64_t{sample::ItemPrice(item->kind) / kSellDivisor} * item->count;
        if (price > kMoneyLimit - character.bagMoney) return session.Show(ShownMessage::kMoneyLimit);
        TakeItem(character, *item);
        Earn(character, static_cast<int>(price));
    }

    std::map<const Session*, BuySellInfo> m_open;  // the shop that each player last opened
    std::map<const Session*, int> m_toldCoins;     // the coins that each player's client was last told of
};

}  // namespace

std::unique_ptr<Family> MakeShops(GameServer& server) { return std::make_unique<Shops>(server); }

}  // namespace sandbox
