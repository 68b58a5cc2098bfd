/*
 * Turns the sound paths named in game tables into file names the audio engine can play, and plays
 * them. A path is looked up first among the app's own recordings; one not listed there becomes a
 * relative name with forward slashes. Results stay in a map for the life of the program, refused
 * paths included, so each distinct path is worked out once. Playing is a separate step that takes
 * the resolved name, and an empty name ends it quietly.
 */
#include "core/skill/game_sound.h"

#include <algorithm>
#include <functional>
#include <map>

#include "base/file_path.h"
#include "base/game_text.h"
#include "base/pak_file.h"
#include "core/options.h"
#include "engine/audio.h"

namespace {

struct Recording {
    std::string_view tablePath;  // UTF-8
    std::string_view asset;
};

// The match is exact, so a key needs its leading backslash and its extension: "\sound\回复3.wav"
// gives "sound/reply_3.wav".
constexpr Recording kRecordings[] = {
    {"\\sound\\冰封万里.wav", "sound/lanh_gia_ngan_dam.wav"},
    {"\\sound\\旱地雷.wav", "sound/mo_kho.wav"},
    {"\\sound\\冰风暴.wav", "sound/bao_tuyet.wav"},
    {"\\sound\\蚀魂.wav", "sound/an_hon.wav"},
    {"\\sound\\冰雪弹.wav", "sound/bom_bang_tuyet.wav"},
    {"\\sound\\铁马冰戈.wav", "sound/thiet_ma_bang_ca.wav"},
    {"\\sound\\风云雷动.wav", "sound/bao_to_sam_set.wav"},
    {"\\sound\\掌心雷.wav", "sound/sam_set.wav"},
    {"\\sound\\雷动九天.wav", "sound/sam_set_chin_ngay.wav"},
    {"\\sound\\三味真火.wav", "sound/ba_vi_lua_that.wav"},
    {"\\sound\\天锋地刃.wav", "sound/thien_phong_dia_dao.wav"},
    {"\\sound\\五岳朝宗.wav", "sound/xuan_nu_va_troi.wav"},
    {"\\sound\\玄女补天.wav", "sound/ngu_viet_trieu_tong.wav"},
    {"\\sound\\十方烈火.wav", "sound/furinkazan.wav"},
    {"\\sound\\流星石.wav", "sound/da_sao_bang.wav"},
    {"\\sound\\霹雳火.wav", "sound/ngon_duoc_nguoi.wav"},
    {"\\sound\\风林火山.wav", "sound/hoa_luc_muoi_phuong.wav"},
    {"\\sound\\符咒发招.wav", "sound/bua_chu.wav"},
    {"\\sound\\回复3.wav", "sound/reply_3.wav"},
    {"\\sound\\回复6.wav", "sound/reply_6.wav"},
    {"\\sound\\回复8.wav", "sound/reply_8.wav"},
    {"\\sound\\甲士1.wav", "sound/soldier_1.wav"},
    {"\\sound\\甲士2.wav", "sound/soldier_2.wav"},
    {"\\sound\\甲士3.wav", "sound/soldier_3.wav"},
    {"\\sound\\甲士4.wav", "sound/soldier_4.wav"},
    {"\\sound\\甲士6.wav", "sound/soldier_6.wav"},
    {"\\sound\\甲士8.wav", "sound/soldier_8.wav"},
    {"\\sound\\甲士9.wav", "sound/soldier_9.wav"},
    {"\\sound\\甲士11.wav", "sound/soldier_11.wav"},
    {"\\sound\\甲士12.wav", "sound/soldier_12.wav"},
    {"\\sound\\异人1.wav", "sound/alien_1.wav"},
    {"\\sound\\异人2.wav", "sound/alien_2.wav"},
    {"\\sound\\异人4.wav", "sound/alien_4.wav"},
    {"\\sound\\异人5.wav", "sound/alien_5.wav"},
    {"\\sound\\异人6.wav", "sound/alien_6.wav"},
    {"\\sound\\异人8.wav", "sound/alien_8.wav"},
};

std::string FindSoundFile(std::string_view tablePath) {
    if (tablePath.empty() || !IsSafePath(tablePath)) return {};

    // Converted before the search because the keys are UTF-8, and before the slashes are replaced
    // because the second byte of a GBK character can equal a backslash.
    std::string file = gbk2utf8(tablePath);
    const auto* recording = std::ranges::find(kRecordings, std::string_view(file), &Recording::tablePath);
    if (recording != std::end(kRecordings)) return std::string(recording->asset);

    g_StrCopy(m_SDcardDirPath, tablePath);
    std::ranges::replace(file, '\\', '/');
    // "\sound\a.wav" ends as "sound/a.wav". A name of slashes alone ends empty, since erase then
    // takes the whole string.
    return file.erase(0, file.find_first_not_of('/'));
}

}  // namespace

const std::string& ResolveSoundFile(std::string_view tablePath) {
    // Map nodes do not move when others are added, so the returned references stay valid.
    static std::map<std::string, std::string, std::less<>> resolved;
    auto entry = resolved.find(tablePath);
    if (entry == resolved.end()) entry = resolved.emplace(tablePath, FindSoundFile(tablePath)).first;
    return entry->second;
}

void PlaySoundFile(std::string_view file) {
    if (file.empty() || GetCoreOption(OPTION_EFFECTS_VOLUME) == 0 || m_PreDownloadDirPath.empty()) return;
    engine::Audio::Instance().PlayEffect(file);
}
