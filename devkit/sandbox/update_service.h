// The sandbox's update service: the signed server list and pack list, and the packs themselves, over HTTPS.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "base/deployment.h"

namespace httplib {
class SSLServer;
struct Request;
struct Response;
}  // namespace httplib

namespace sandbox {

// Serves on threads of its own, in real time.
class UpdateService {
public:
    struct Options {
        std::string address;
        std::string packsFolder;
        std::string authorityFolder;
    };

    // What a test can change, to make the service misbehave.
    struct Behaviour {
        std::string serverList = "[Info]\nisDev=0\n[List]\nCount=1\n";
        std::string versionLine = "latest_version android 1-1";
        std::optional<std::string> packList;  // in place of the list of the folder's packs
        std::optional<int> serverListError;   // an HTTP status to answer with
        std::optional<int> packListError;
        std::optional<int> packError;
        std::optional<std::string> packRedirect;
        int packHops = 0;                        // a pack is reached through this many redirects to itself
        std::optional<size_t> cutNextPackAfter;  // bytes
        bool honourRanges = true;
        std::map<std::string, std::string> packContents;  // by name, served in place of a pack's bytes
        bool announceLength = true;                       // false: the packs come in pieces, of no announced length
        std::optional<size_t> partFrom;                   // a partial reply from this byte, whatever range was asked
    };

    struct Request {
        std::string method;
        std::string path;
        std::string range;  // the header's value
    };

    // Null, with the reason in `error`, when it cannot listen.
    static std::unique_ptr<UpdateService> Start(const Options& options, std::string& error);
    ~UpdateService();

    void Change(const std::function<void(Behaviour&)>& change);
    std::vector<Request> TakeRequests();

    // The address under which a file of the packs' folder is served.
    std::string PackUrl(const std::string& name) const;

    // The two lists as the service would send them, without a service.
    static std::string ListOfPacks(const Options& options, const Behaviour& behaviour);
    static std::string EncipheredServerList(const Options& options, const Behaviour& behaviour);

private:
    explicit UpdateService(const Options& options);

    Behaviour Admit(const httplib::Request& request);
    bool IsSigned(const httplib::Request& request) const;
    void ServeServerList(const httplib::Request& request, httplib::Response& response);
    void ServePackList(const httplib::Request& request, httplib::Response& response);
    void ServePack(const httplib::Request& request, httplib::Response& response);

    const Options m_options;
    const Deployment::Update m_settings;
    std::mutex m_mutex;
    Behaviour m_behaviour;
    std::vector<Request> m_requests;
    std::unique_ptr<httplib::SSLServer> m_server;
    std::thread m_thread;
};

}  // namespace sandbox
