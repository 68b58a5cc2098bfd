// Items used from the bag and used up. Medicine brings back life and mana. A gift box opens: the box is gone, and what
// was inside is in the bag, or is the player's pet; a box whose script parameter is 0 holds the first two gifts,
// others as many as that parameter says.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/byte_writer.h"
#include "base/format.h"
#include "base/game_text.h"
#include "net/protocol/item_messages.h"
#include "net/protocol/player_messages.h"
#include "sample/item_ids.h"
#include "sample/npc_ids.h"
#include "sandbox/game/game_server.h"
#include "sandbox/game/items.h"
#include "sandbox/game/talk.h"
#include "sandbox/game/vitals.h"

namespace sandbox {
namespace {

struct Gift {
    sample::ItemKind kind{};  // none for the pet
    int count = 1;
};

constexpr sample::ItemKind kNoItem{};
constexpr int kSurpriseGifts = 2;

// In the order in which boxes hold them.
const Gift kGifts[] = {
    {sample::Gear(EQUIP_HORSE)}, {kNoItem}, {sample::kLifePotion, 5}, {sample::kTownPortal}, {sample::kDoubleExpCharm},
};

bool IsPet(const Gift& gift) { return gift.kind == kNoItem; }

// A hound pup that follows the player from now on.
std::string AdoptPet(Session& session) {
    const sample::NpcInfo& hound = sample::kNpcs[sample::kNpcHound];
    KPartnerInfo& pet = session.character.partner;
    pet = {.partner = 1, .npcId = sample::kNpcHound};
    SetFieldText(pet.name, utf2tcvn(DisplayView(hound.name)));
    session.Send(PartnerInfoMessage{.info = pet});
    // The bag's pet page is filled when the bag opens, and the box is opened from the bag: the line says so.
    return t_sprintf("thú nuôi %s (ở trang Thú nuôi khi mở lại túi)", hound.name);
}

void Open(Session& session, Item& box) {
    Character& character = session.character;
    const int count =
        std::clamp(box.scriptParam == 0 ? kSurpriseGifts : box.scriptParam, 1, static_cast<int>(std::size(kGifts)));
    std::vector<Gift> gifts(std::begin(kGifts), std::begin(kGifts) + count);
    // A player keeps the pet that it has.
    if (character.partner.partner != 0) std::erase_if(gifts, IsPet);
    // The box's own cell is free once it is opened.
    const auto items = std::ranges::count_if(gifts, [](const Gift& gift) { return !IsPet(gift); });
    if (items > FreeCellCount(character) + 1) return session.Show(ShownMessage::kBagFull);

    TakeItem(character, box, 1);
    std::vector<std::string> names;
    for (const Gift& gift : gifts) {
        if (IsPet(gift)) {
            names.push_back(AdoptPet(session));
        } else {
            GiveItem(character, MakeItem(gift.kind, gift.count));
            const std::string name = sample::ItemName(gift.kind);
            names.push_back(gift.count > 1 ? t_sprintf("%d %s", gift.count, name.c_str()) : name);
        }
    }
    std::string list;
    for (const std::string& name : names) list += (list.empty() ? "" : ", ") + name;
    Talk::Show(session, ScriptAction::kSystemMessage, t_sprintf("Mở Hộp Quà nhận được: %s.", list.c_str()));
}

void Take(Session& session, Item& medicine) {
    const sample::MedicineInfo& info = sample::kMedicines.at(medicine.kind.detail);
    Character& character = session.character;
    Actor& body = character.body;
    body.life = std::min(body.lifeMax, body.life + info.life);
    character.mana = std::min(character.manaMax, character.mana + info.mana);
    TakeItem(character, medicine, 1);
    SendVitals(session);
}

void Use(Session& session, const UseItemPacket& packet) {
    Item* item = FindItem(session.character, packet.itemId);
    if (!item || packet.targetPlace != POS_NONE || item->at.nPlace != POS_BAG || session.body.IsDead()) return;
    if (item->kind.genre == GENRE_MEDICINE) return Take(session, *item);
    if (item->kind == sample::kGiftBox) return Open(session, *item);
}

class Uses : public Family {
public:
    explicit Uses(GameServer& server) : Family(server) { server.On<UseItemPacket>(Use); }
};

}  // namespace

std::unique_ptr<Family> MakeUses(GameServer& server) { return std::make_unique<Uses>(server); }

}  // namespace sandbox
