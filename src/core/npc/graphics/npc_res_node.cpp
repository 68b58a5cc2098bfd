/*
 * Reads the resource tables into one character type, so that its sprites, shadow and sound can be
 * looked up by action number. Init finds the type's row and takes one of two ways: a composed type
 * gets many parts, each with a grid of looks by actions, plus weapon actions and a drawing order;
 * an ordinary one gets a single whole-body part with one look. Both set the action count first, as
 * the grids are laid out by it, and enter their parts through AddTabledPart, whose order gives the
 * index under which KNpcRes keeps its controls.
 */
#include "core/npc/graphics/npc_res_node.h"

#include <algorithm>
#include <utility>

#include "base/game_text.h"
#include "core/core.h"
#include "core/npc/graphics/action_name.h"
#include "core/npc/graphics/resource_tables.h"
#include "core/npc/npc_set.h"

namespace {

constexpr std::string_view kSoundFolder = "sound";
constexpr int kComposedInterval = 1;
constexpr int kOrdinaryInterval = 0;

// Only the first place is used; those who paint skip the -1 in the others.
constexpr PartOrder kWholeBodyOrder = [] {
    PartOrder order{};
    order.fill(-1);
    order[0] = kWholeBodyPart;
    return order;
}();

SpriteAnimation ReadAnimation(std::string_view path, std::string_view counts, int defaultInterval) {
    SpriteAnimation animation = {.file = path, .frames = 16, .directions = 8, .interval = defaultInterval};
    animation.ParseCounts(counts);
    return animation;
}

// For each weapon look, the action that each CLIENTACTION comes to.
std::vector<std::vector<int>> LoadWeaponActions(std::string_view file, const CActionName& actions) {
    const KTabFile table = LoadNpcResTable(file);
    std::vector<std::vector<int>> rows;
    // Row 1 and column 1 are passed over, so table row 2 becomes weapon look 0 and column 2
    // becomes action 0.
    for (int row = 2; row <= table.GetHeight(); ++row) {
        auto& cells = rows.emplace_back();
        for (int column = 2; column <= table.GetWidth(); ++column) {
            cells.push_back(actions.GetActionNo(table.GetValue(row, column)));
        }
    }
    return rows;
}

}  // namespace

std::string KNpcResNode::ComposePathAndName(std::string_view folder, std::string_view name) {
    std::string file(name);
    // An empty name must stay empty, as a path made of the folder alone would pass for a sprite
    // file.
    if (name.empty() || folder.empty()) return file;

    constexpr std::string_view kParentFolder = "..\\";
    // Only the first parent step is cut out, and the rest is put under the folder: "spr\npc" with
    // "..\body\a.spr" gives "\spr\npc\body\a.spr".
    if (const size_t at = file.find(kParentFolder); at != std::string::npos) file.erase(at, kParentFolder.size());
    return (folder.starts_with('\\') ? "" : "\\") + std::string(folder) + (folder.ends_with('\\') ? "" : "\\") + file;
}

bool KNpcResNode::Init(std::string_view typeName, const CActionName& composedActions, const CActionName& npcActions) {
    const KTabFile& types = g_NpcKindFile;
    const int row = types.FindRow(typeName);
    if (row < 0) return false;

    m_bComposed = types.GetValue(row, "人物类型"_gbk) == "特殊npc"_gbk;
    m_Folder = types.GetValue(row, "资源文件路经"_gbk);
    return m_bComposed ? InitComposed(types, row, typeName, composedActions)
                       : InitOrdinary(types, row, typeName, npcActions);
}

bool KNpcResNode::InitComposed(const KTabFile& types, int row, std::string_view typeName, const CActionName& actions) {
    const KTabFile partNames = LoadNpcResTable(types.GetValue(row, "部件说明文件名"_gbk));
    if (partNames.GetHeight() == 0) return false;

    m_nActionCount = actions.GetActionCount();
    for (int part = 0; part < kPartCount; ++part) {
        // One row for each look group, from row 2, and one column for each of its parts, from
        // column 3. Part kPartsPerGroup, the first of the second group, is thus in row 3, column
        // 3.
        const std::string_view name = partNames.GetValue(2 + part / kPartsPerGroup, 3 + part % kPartsPerGroup);
        if (name.empty()) continue;
        m_Parts[part].present = true;
        TabledPart tabled = {.part = part, .group = LookGroupOf(part)};
        LoadPart(types.GetValue(row, name), tabled);
        // A part whose tables gave no look gets no index, and so no control in KNpcRes.
        if (tabled.looks > 0) AddTabledPart(std::move(tabled));
    }
    // Counts the named parts, including those left untabled above.
    const auto partCount = static_cast<int>(std::ranges::count(m_Parts, true, &Part::present));

    m_WalkingActions = LoadWeaponActions(types.GetValue(row, "武器行为关联表1"_gbk), actions);
    m_RidingActions = LoadWeaponActions(types.GetValue(row, "武器行为关联表2"_gbk), actions);
    m_SortTable.GetTable(types.GetValue(row, "动作贴图顺序表"_gbk), actions, partCount);
    LoadComposedShadows(typeName, actions.GetActionCount());
    LoadComposedSounds(typeName, actions.GetActionCount());
    return true;
}

void KNpcResNode::AddTabledPart(TabledPart part) {
    // Taken before the push, while the size is still the index that the new entry will have.
    m_Parts[part.part].tabledIndex = static_cast<int>(m_TabledParts.size());
    m_TabledParts.push_back(std::move(part));
}

// The files stand in one table and their counts in the same cells of a second.
void KNpcResNode::LoadPart(std::string_view tableFile, TabledPart& part) const {
    constexpr std::string_view kExtension = ".txt";
    const size_t extension = tableFile.find(kExtension);
    // Leaves `looks` at 0, which InitComposed takes as nothing to show; the same holds for missing
    // counts below.
    if (extension == std::string_view::npos) return;

    const KTabFile files = LoadNpcResTable(tableFile);
    const KTabFile counts =
        LoadNpcResTable(std::string(tableFile).replace(extension, kExtension.size(), "信息.txt"_gbk));
    if (counts.GetHeight() == 0) return;

    for (int row = 2; row <= files.GetHeight(); ++row) {
        // Runs over the action count and not the table's width, so each look adds the same number
        // of cells. With 10 actions, look 2 and action 3 is cell 2 * 10 + 3 = 23.
        for (int column = 2; column <= m_nActionCount + 1; ++column) {
            part.cells.push_back(ReadAnimation(ComposePathAndName(m_Folder, files.GetValue(row, column)),
                                               counts.GetValue(row, column), kComposedInterval));
        }
        ++part.looks;
    }
}

void KNpcResNode::LoadComposedShadows(std::string_view typeName, int actionCount) {
    const KTabFile table = LoadNpcResTable("主角动作阴影对应表.txt"_gbk);
    const int row = table.FindRow(typeName);
    for (int action = 0; row > 0 && action < actionCount; ++action) {
        // Each action takes two columns, the file and then its counts: action 0 has columns 2 and
        // 3, action 5 has 12 and 13.
        m_Shadows.push_back(ReadAnimation(ComposePathAndName(m_Folder, table.GetValue(row, 2 * action + 2)),
                                          table.GetValue(row, 2 * action + 3), kComposedInterval));
    }
}

void KNpcResNode::LoadComposedSounds(std::string_view typeName, int actionCount) {
    const KTabFile table = LoadNpcResTable("主角动作声音表.txt"_gbk);
    // This table lies the other way round from the shadows: a column for each type and a row for
    // each action, from row 2. An unlisted type gets no sounds.
    const int column = table.FindColumn(typeName);
    for (int action = 0; column > 0 && action < actionCount; ++action) {
        m_Sounds.push_back(ComposePathAndName(kSoundFolder, table.GetValue(action + 2, column)));
    }
}

bool KNpcResNode::InitOrdinary(const KTabFile& types, int row, std::string_view typeName, const CActionName& actions) {
    const KTabFile files = LoadNpcResTable("普通npc资源.txt"_gbk);
    const int fileRow = files.FindRow(typeName);
    if (fileRow < 0) return false;
    const KTabFile counts = LoadNpcResTable("普通npc资源信息.txt"_gbk);
    // Kept row for row with the type table.
    const KTabFile sounds = LoadNpcResTable("npc动作声音表.txt"_gbk);

    m_nActionCount = actions.GetActionCount();
    m_Parts[kWholeBodyPart].present = true;
    TabledPart body = {.part = kWholeBodyPart, .group = LookGroupOf(kWholeBodyPart), .looks = 1};
    for (int action = 0; action < m_nActionCount; ++action) {
        const std::string_view name = actions.GetActionName(action);
        // Looked up by the action's name, so the columns may stand in any order; the position in
        // `cells` is still the action number.
        body.cells.push_back(ReadAnimation(ComposePathAndName(m_Folder, files.GetValue(fileRow, name)),
                                           counts.GetValue(fileRow, name), kOrdinaryInterval));
        m_Sounds.push_back(ComposePathAndName(kSoundFolder, sounds.GetValue(row, name)));
    }

    const std::string_view shadow = NpcSet.m_InstantSpecial.GetSprName(types.GetInteger(row, "影子"_gbk, -1));
    // One shadow serves every action, repeated so that it can be looked up by action number. This
    // needs the size of `cells`, so it comes before `body` is moved away.
    m_Shadows.assign(body.cells.size(), ReadAnimation(shadow, types.GetValue(row, "影子信息"_gbk), kOrdinaryInterval));
    AddTabledPart(std::move(body));
    return true;
}

const PartOrder* KNpcResNode::GetSort(int action, int direction, int frame) const {
    // An ordinary type ignores all three arguments, as a single part needs no sorting.
    return m_bComposed ? m_SortTable.GetSort(action, direction, frame) : &kWholeBodyOrder;
}

std::string_view KNpcResNode::GetActionSoundName(int action) const {
    // An action without an entry gives an empty name. The view points into m_Sounds, so it must
    // not outlive the node.
    const std::string* name = At(m_Sounds, action);
    return name ? std::string_view(*name) : std::string_view();
}
