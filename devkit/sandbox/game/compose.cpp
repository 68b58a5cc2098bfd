// The smith's compose table: the player lays items into the nine enchasing slots and asks for a recipe by its row.
// What is left in the slots comes back to the bag when the window closes.

#include <memory>
#include <set>
#include <vector>

#include "net/protocol/world_messages.h"
#include "sandbox/game/game_server.h"
#include "sandbox/game/items.h"
#include "sandbox/game/talk.h"

namespace sandbox {
namespace {

// One row takes a single main item and a number of the second kind: the armour row wants one
// armour and two rivets.
struct Ingredients {
    sample::ItemKind main;
    sample::ItemKind second;
    int count;        // of the second
    int enhanceKind;  // 0 for a recipe that makes a new item
};

// By sample::RecipeId, as the recipe table has them.
constexpr Ingredients kRecipes[] = {
    {sample::Gear(EQUIP_MELEE_WEAPON), sample::kWhetstone, 1, sample::kEnhanceWeapon},
    {sample::Gear(EQUIP_ARMOR), sample::kArmorRivet, 2, sample::kEnhanceArmor},
    {sample::kLifePotion, sample::kWildHerb, 3, 0},
};

// The items are gathered before anything is done with them, so that callers move or take them
// outside the loop over the character's items.
std::vector<Item*> SlotItems(Character& character) {
    std::vector<Item*> items;
    for (Item& item : character.items) {
        if (item.at.nPlace == POS_ENCHASE) items.push_back(&item);
    }
    return items;
}

// Remembers which sessions have the window open, and compounds for those alone.
class Compose : public Family {
public:
    explicit Compose(GameServer& server) : Family(server) {
        server.On<NotifyPacket>([this](Session& session, const NotifyPacket& packet) {
            if (packet.id == NOTIFY_ENCHASE_WINDOW) return OnWindow(session, packet.value != 0);
            if (packet.id == NOTIFY_ENCHASE) return Compound(session, packet.value);
        });
    }

    void OnStart() override {
        m_server.Get<Talk>().AddTopic(
            sample::kNpcSmith, {"Hợp thành", [](Session& session) {
                                    // This only asks the client to open the window; the session
                                    // enters m_open when the client reports it open.
                                    session.Send(NotifyClientMessage{.kind = ServerNotice::kOpenEnchase, .value = 0});
                                }});
    }

    // The set holds bare pointers, so a session must be dropped before it goes, or a later one at
    // the same address would count as having the window open.
    void OnLeave(Session& session) override { m_open.erase(&session); }

private:
    void OnWindow(Session& session, bool open) {
        if (open) {
            m_open.insert(&session);
            return;
        }
        m_open.erase(&session);
        for (Item* item : SlotItems(session.character)) MoveItem(session.character, *item, POS_BAG);
    }

    void Compound(Session& session, int recipe) {
        Character& character = session.character;
        // The row number comes from the client, so it is checked before it indexes the table.
        if (!m_open.contains(&session) || recipe < 0 || recipe >= std::ssize(kRecipes)) return;
        const Ingredients& wanted = kRecipes[recipe];
        const std::vector<Item*> items = SlotItems(character);
        Item* main = nullptr;
        int seconds = 0;
        for (Item* item : items) {
            // Only the first item of the main kind is accepted as the main one; another of that
            // kind, or anything foreign to the recipe, refuses the whole table.
            if (item->kind == wanted.main && !main) {
                main = item;
            } else if (item->kind == wanted.second) {
                // Stacks add up: herbs in stacks of 2 and 1 meet a need of 3.
                seconds += item->count;
            } else {
                return session.Show(ShownMessage::kEnchaseWrongMaterial);
            }
        }
        if (!main || seconds < wanted.count) return session.Show(ShownMessage::kEnchaseWrongMaterial);
        if (wanted.enhanceKind && main->enhanceLevel >= kMaxEnhanceLevel) {
            return session.Show(ShownMessage::kEnchaseWrongMaterial);
        }
        // Payment is the last check, so no refusal can follow it, and nothing has left the slots
        // before it. An enhancement is priced by the level the item has now, a new item by level
        // 0.
        if (!Pay(character, sample::RecipePrice(wanted.enhanceKind ? main->enhanceLevel : 0))) {
            return session.Show(ShownMessage::kEnchaseNoMoney);
        }

        int left = wanted.count;
        for (Item* item : items) {
            if (left == 0 || item == main) continue;
            // Counts down by what was taken: a need of 3 over stacks of 2 and 5 takes 2, then 1,
            // and leaves 4.
            left -= TakeItem(character, *item, left).count;
        }
        if (wanted.enhanceKind) {
            main->enhanceKind = wanted.enhanceKind;
            ++main->enhanceLevel;
            RefreshItem(character, *main);
        } else {
            // The slot is copied before the main item is taken, since the item can't be read
            // afterwards. Every recipe without an enhanceKind ends in this one potion, so another
            // such row would need its own product.
            const ItemPos at = main->at;
            TakeItem(character, *main);
            PutItem(character, MakeItem(sample::kLargeLifePotion), at);
        }
        session.Show(ShownMessage::kEnchaseDone);
    }

    std::set<const Session*> m_open;
};

}  // namespace

std::unique_ptr<Family> MakeCompose(GameServer& server) { return std::make_unique<Compose>(server); }

}  // namespace sandbox
