// The scene in which the player picks a server, by region or as the last choice.
#pragma once

#include <optional>
#include <string>

#include "base/ini_file.h"
#include "ui/login/login_flow_scene.h"

namespace engine {
class ListView;
}

class KuiSelServer : public KuiLoginFlowScene {
public:
    KuiSelServer();

protected:
    void Update(float seconds) override;
    void closeInformation2Callback() override {}

private:
    // Also the region whose only server is the last choice.
    static constexpr int kNone = -1;

    struct ServerPlace {
        bool IsSet() const { return region > kNone && index > kNone; }
        bool operator==(const ServerPlace&) const = default;

        int region = kNone;
        int index = kNone;
    };

    void BuildRegionPanel();
    void AddRegion(int region);
    void ShowRegion(int region);
    void addServers(int region);
    void AddServer(ServerPlace place);
    std::string ServerField(ServerPlace place, const char* field) const;
    void ChooseServer(ServerPlace place, engine::Button& button);
    void mainLoginCallback(ServerPlace place);

    KIniFile m_ServerFile;
    ServerPlace m_LastChoice;
    std::optional<ServerPlace> m_Connecting;  // whose account server is being connected to
    engine::ListView* m_pRegionList = nullptr;
    engine::ListView* m_pServerList = nullptr;
};
