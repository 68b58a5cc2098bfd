// Turns a magic attribute into a line of text for the player.
#pragma once

#include "base/game_text.h"
#include "base/ini_file.h"
#include "core/magic_attrib.h"

class KMagicDesc {
public:
    bool Init();

    // Empty for an attribute without a template. The collapsed form has templates of its own and negated values.
    GameText GetDesc(const KMagicAttrib& attrib, bool collapse = false) const;

private:
    KIniFile m_IniFile;
};

extern KMagicDesc g_MagicDesc;
