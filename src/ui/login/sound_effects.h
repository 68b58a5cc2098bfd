// The sound effects that are loaded before play begins.
#pragma once

#include <string_view>

inline constexpr std::string_view kPreloadedEffects[] = {
    // clang-format off
    "sound/building.wav", "sound/run.wav", "sound/f_bat.wav", "sound/f_die.wav", "sound/fireworks.wav",
    "sound/js_rr.wav", "sound/jsf_rb.wav", "sound/jsf_rdi.wav", "sound/jsm_rb.wav", "sound/jsm_rdi.wav",
    "sound/m_at.wav", "sound/m_bat.wav", "sound/m_die.wav", "sound/ss_rb.wav", "sound/ss_rdi.wav", "sound/ss_rr.wav",
    "sound/yr_rr.wav", "sound/yrf_rb.wav", "sound/yrf_rdi.wav", "sound/yrm_rb.wav", "sound/yrm_rdi.wav",
    "sound/lanh_gia_ngan_dam.wav", "sound/mo_kho.wav", "sound/bao_tuyet.wav", "sound/an_hon.wav",
    "sound/bom_bang_tuyet.wav", "sound/thiet_ma_bang_ca.wav", "sound/bao_to_sam_set.wav", "sound/sam_set.wav",
    "sound/sam_set_chin_ngay.wav", "sound/ba_vi_lua_that.wav", "sound/thien_phong_dia_dao.wav",
    "sound/ngu_viet_trieu_tong.wav", "sound/xuan_nu_va_troi.wav", "sound/hoa_luc_muoi_phuong.wav",
    "sound/da_sao_bang.wav", "sound/ngon_duoc_nguoi.wav", "sound/furinkazan.wav", "sound/bua_chu.wav",
    "sound/reply_3.wav", "sound/reply_6.wav", "sound/reply_8.wav", "sound/soldier_1.wav", "sound/soldier_2.wav",
    "sound/soldier_3.wav", "sound/soldier_4.wav", "sound/soldier_6.wav", "sound/soldier_8.wav", "sound/soldier_9.wav",
    "sound/soldier_11.wav", "sound/soldier_12.wav", "sound/alien_1.wav", "sound/alien_2.wav", "sound/alien_4.wav",
    "sound/alien_5.wav", "sound/alien_6.wav", "sound/alien_8.wav", "sound/skill/sound_k001.wav",
    "sound/skill/sound_k002.wav", "sound/skill/sound_k003.wav", "sound/skill/sound_k004.wav",
    "sound/skill/sound_k005.wav", "sound/skill/sound_k006.wav", "sound/skill/sound_k007.wav",
    "sound/skill/sound_k008.wav", "sound/skill/sound_k010.wav",
    // clang-format on
};
