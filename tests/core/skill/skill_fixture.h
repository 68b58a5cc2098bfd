// The local player in an empty clearing, with the sample's skills or with a skill table of the test's own.
#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/string_util.h"
#include "base/tab_file.h"
#include "core/core.h"
#include "core/skill/missile.h"
#include "core/skill/missile_set.h"
#include "core/skill/skill.h"
#include "core/skill/skill_manager.h"
#include "sample/npc_ids.h"
#include "sample/skill_ids.h"
#include "support/item_fixture.h"
#include "support/put_back.h"

class SkillTest : public support::ItemFixture {
protected:
    // Where the player stands: the middle of a cell.
    static constexpr MapPoint kCentre = {sample::wild::kWolfClearing.x + 16, sample::wild::kWolfClearing.y + 16};
    // The missile template that the tests shape.
    static constexpr int kTemplate = 400;

    void SetUp() override {
        CoreFixture::SetUp();
        EnterWorld(sample::kWildMap, kCentre);
        Body().SetFightMode(true);
        Template() = {.lifeTime = 10, .height = 10 * kOffsetScale};
    }

    static MapPoint At(int dx, int dy) { return {kCentre.x + dx, kCentre.y + dy}; }
    int PutWolf(int dx, int dy) { return Spawn({.settingIndex = sample::kNpcWolf, .at = At(dx, dy)}); }
    static KMissleSettings& Template() { return g_MisslesLib[kTemplate].settings; }

    // Replaces the skill table. A row is "Column=value Column=value"; unless it says otherwise, its id is its place
    // counted from 1, and it launches one missile of kTemplate at enemies.
    static void DefineSkills(std::initializer_list<std::string> rows) {
        ClearMissiles();
        std::vector<std::map<std::string, std::string>> cells;
        std::set<std::string> columns;  // in order, so that a name stands before those that begin with it
        for (const std::string& row : rows) {
            const std::string text =
                "SkillId=" + std::to_string(cells.size() + 1) + " ChildSkillId=" + std::to_string(kTemplate) +
                " SkillStyle=0 BaseSkill=1 ChildSkillNum=1 TargetEnemy=1 Param1=0 FlyEvent=0 " + row;
            cells.emplace_back();
            for (const std::string_view cell : SplitText(TrimText(text), ' ')) {
                const auto pair = SplitText(cell, '=');
                cells.back()[*columns.emplace(pair.at(0)).first] = pair.at(1);
            }
        }
        std::string table = "Row";
        for (const auto& column : columns) table += '\t' + column;
        for (auto& row : cells) {
            table += "\r\n-";
            for (const auto& column : columns) table += '\t' + row[column];
        }
        g_OrdinSkillsSetting.Parse(table + "\r\n");
        g_SkillManager.Init();
    }

    static const KSkill& Skill(int id = 1, int level = 1) { return *g_SkillManager.GetOrdinSkill(id, level); }
    static bool CastAt(int dx, int dy) { return Skill().Cast(Body().m_nIndex, At(dx, dy).x, At(dx, dy).y); }

    // The first missile of a cast into an empty pool.
    static KMissle& LaunchAt(int dx, int dy) {
        ClearMissiles();
        CastAt(dx, dy);
        return Missle[1];
    }

    static void ClearMissiles() {
        for (KMissle& missile : Missle) missile.Remove();
        MissleSet.Init();
    }

    static MapPoint OffsetOf(const KMissle& missile) {
        return {missile.GetMpsPos().x - kCentre.x, missile.GetMpsPos().y - kCentre.y};
    }
    static std::vector<MapPoint> MissileOffsets() {
        std::vector<MapPoint> offsets;
        for (const KMissle& missile : Missle) {
            if (missile.IsInUse()) offsets.push_back(OffsetOf(missile));
        }
        return offsets;
    }

private:
    // The templates that the tests shape, as they were before the test: the sample's table has no such rows, so the
    // next core would keep them as the tests shaped them.
    support::PutBack m_templates{[unshaped = std::array{g_MisslesLib[kTemplate], g_MisslesLib[kTemplate + 1]}] {
        std::ranges::copy(unshaped, &g_MisslesLib[kTemplate]);
    }};
};
