/*
 * Holds the option values in two separate arrays that start at zero, so index 3 of the core
 * options and chat room 3 never touch each other. Values are stored exactly as given; only the
 * index is checked.
 */
#include "core/options.h"

#include <array>

namespace {

template <int Count>
class OptionStore {
public:
    void Set(int index, int value) {
        if (Holds(index)) m_values[index] = value;
    }
    int Get(int index) const { return Holds(index) ? m_values[index] : 0; }

private:
    static bool Holds(int index) { return index >= 0 && index < Count; }

    std::array<int, Count> m_values{};
};

OptionStore<kCoreOptionCount> l_OptionData;
OptionStore<kChatOptionCount> l_ChatSettingOptionData;

}  // namespace

void SetCoreOption(int index, int value) { l_OptionData.Set(index, value); }

int GetCoreOption(int index) { return l_OptionData.Get(index); }

void SetChatSettingOption(int room, int value) { l_ChatSettingOptionData.Set(room, value); }

int GetChatSettingOption(int room) { return l_ChatSettingOptionData.Get(room); }
