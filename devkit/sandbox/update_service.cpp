/*
 * Serves an enciphered server list, a pack list and the packs over HTTPS, and can be told through
 * a Behaviour to answer wrongly. Start makes the certificate, binds the port and runs the listener
 * on a thread of its own; the destructor stops and joins it. Each handler first calls Admit, which
 * records the request and hands back a copy of the current Behaviour, so a Change made meanwhile
 * affects later requests and not the one being answered. The mutex guards the Behaviour and the
 * recorded requests, which the library's workers share with the caller.
 */
#include "sandbox/update_service.h"

#include <httplib.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <utility>

#include "authority/authority.h"
#include "base/string_util.h"
#include "engine/base64.h"
#include "engine/files.h"
#include "sample/deployment.h"

namespace sandbox {
namespace {

constexpr int kForbidden = 403;
constexpr int kNotFound = 404;
constexpr int kPartialContent = 206;
constexpr size_t kWorkerThreads = 2;

void Refuse(httplib::Response& response, int status) {
    response.status = status;
    response.set_content("<html>Error " + std::to_string(status) + "</html>", "text/html");
}

// With OpenSSL, so that the client's own cipher is checked against another.
std::string Encipher(const std::string& text, const Deployment::Update& settings) {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                                 EVP_CIPHER_CTX_free);
    // CBC padding fills the last 16-byte block, or adds a whole one when the text ends on a block
    // boundary, so the output outgrows the input: 20 bytes give 32, 16 from the update and 16 from
    // the final call.
    engine::Bytes bytes(text.size() + EVP_MAX_BLOCK_LENGTH);
    int body = 0, last = 0;
    EVP_EncryptInit_ex(cipher.get(), EVP_aes_128_cbc(), nullptr, settings.listKey.data(), settings.listIv.data());
    EVP_EncryptUpdate(cipher.get(), bytes.data(), &body, engine::AsBytes(text).data(), static_cast<int>(text.size()));
    EVP_EncryptFinal_ex(cipher.get(), bytes.data() + body, &last);
    bytes.resize(body + last);
    return engine::Base64Encode(bytes);
}

}  // namespace

UpdateService::UpdateService(const Options& options)
    : m_options(options), m_settings(sample::DeploymentFor(options.address).update) {}

std::unique_ptr<UpdateService> UpdateService::Start(const Options& options, std::string& error) {
    const auto authority = devkit::LoadAuthority(options.authorityFolder);
    const auto identity = authority ? devkit::IssueServerIdentity(*authority, options.address) : std::nullopt;
    if (!identity) {
        error =
            "no certificate for " + options.address + " can be made with the authority in " + options.authorityFolder;
        return nullptr;
    }

    // The constructor is private, so make_unique cannot reach it.
    std::unique_ptr<UpdateService> service(new UpdateService(options));
    service->m_server = std::make_unique<httplib::SSLServer>(identity->certificate.get(), identity->key.get());
    httplib::SSLServer& server = *service->m_server;
    server.new_task_queue = [] { return new httplib::ThreadPool(kWorkerThreads); };
    // The library's default would share the port with a sandbox that is already running.
    server.set_socket_options([](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    server.set_tcp_nodelay(true);
    // The handlers hold a bare pointer to the service. It stays valid because the destructor joins
    // the listening thread before any member is destroyed.
    server.Get("/server/serverlist.ini", std::bind_front(&UpdateService::ServeServerList, service.get()));
    server.Get("/update/linkspak-sv.txt", std::bind_front(&UpdateService::ServePackList, service.get()));
    // The name is a single path component that begins with a word character; ServePack reads it
    // back as matches[1].
    server.Get(R"(/packs/(\w[\w.-]*))", std::bind_front(&UpdateService::ServePack, service.get()));
    if (!server.bind_to_port(options.address, sample::kUpdatePort)) {
        error = "cannot listen on " + service->m_settings.updateHost + "; is the port in use?";
        return nullptr;
    }

    service->m_thread = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();  // stopping it any earlier would be ignored
    return service;
}

UpdateService::~UpdateService() {
    // No thread means nothing to stop: binding failed, or a static method built the object just
    // for its settings.
    if (!m_thread.joinable()) return;
    m_server->stop();
    m_thread.join();
}

// The callback runs with the mutex held, so it must not call Change or TakeRequests itself.
void UpdateService::Change(const std::function<void(Behaviour&)>& change) {
    const std::lock_guard lock(m_mutex);
    change(m_behaviour);
}

std::vector<UpdateService::Request> UpdateService::TakeRequests() {
    const std::lock_guard lock(m_mutex);
    return std::exchange(m_requests, {});
}

std::string UpdateService::PackUrl(const std::string& name) const {
    return "https://" + m_settings.updateHost + "/packs/" + name;
}

UpdateService::Behaviour UpdateService::Admit(const httplib::Request& request) {
    const std::lock_guard lock(m_mutex);
    // Recorded before a handler checks anything, so refused requests and each hop of a redirect
    // show up in TakeRequests too.
    m_requests.push_back({request.method, request.path, request.get_header_value("Range")});
    return m_behaviour;
}

// The expected header is MD5(MD5(query + salt1) + salt2), with the inner digest taken as text.
// When the target has no '?', npos + 1 wraps to 0 and the whole target stands in for the query.
bool UpdateService::IsSigned(const httplib::Request& request) const {
    const std::string query = request.target.substr(request.target.find('?') + 1);
    return request.get_header_value("x-autho") ==
           VDM_StringToMD5String(VDM_StringToMD5String(query + m_settings.salt1) + m_settings.salt2);
}

std::string UpdateService::ListOfPacks(const Options& options, const Behaviour& behaviour) {
    std::error_code error;
    // A directory is iterated in no particular order; the set sorts the paths, so the same folder
    // gives the same list.
    std::set<std::filesystem::path> paths;
    for (const auto& entry : std::filesystem::directory_iterator(options.packsFolder, error)) paths.insert(entry);

    const UpdateService service(options);
    std::string list = behaviour.versionLine + "\r\n";
    for (const auto& path : paths) {
        const auto content = engine::ReadFile(path);
        if (!content) continue;
        const std::string name = path.filename();
        list += service.PackUrl(name) + ",data/," + name + "," + std::to_string(content->size()) + ",1," +
                VDM_StringToMD5String(engine::AsText(*content)) + "\r\n";
    }
    return list;
}

std::string UpdateService::EncipheredServerList(const Options& options, const Behaviour& behaviour) {
    return Encipher(behaviour.serverList, UpdateService(options).m_settings);
}

void UpdateService::ServeServerList(const httplib::Request& request, httplib::Response& response) {
    const Behaviour behaviour = Admit(request);
    // The signature is checked before the configured error, so an unsigned request gets 403
    // whatever serverListError says.
    if (!IsSigned(request)) return Refuse(response, kForbidden);
    if (behaviour.serverListError) return Refuse(response, *behaviour.serverListError);
    response.set_content(Encipher(behaviour.serverList, m_settings), "text/plain");
}

void UpdateService::ServePackList(const httplib::Request& request, httplib::Response& response) {
    const Behaviour behaviour = Admit(request);
    if (!IsSigned(request)) return Refuse(response, kForbidden);
    if (behaviour.packListError) return Refuse(response, *behaviour.packListError);
    response.set_content(behaviour.packList ? *behaviour.packList : ListOfPacks(m_options, behaviour), "text/plain");
}

void UpdateService::ServePack(const httplib::Request& request, httplib::Response& response) {
    const Behaviour behaviour = Admit(request);
    // The library applies a range to any reply unless it is taken off the request.
    if (!behaviour.honourRanges || behaviour.packError) const_cast<httplib::Request&>(request).ranges.clear();
    if (behaviour.packError) return Refuse(response, *behaviour.packError);
    if (behaviour.packRedirect) return response.set_redirect(*behaviour.packRedirect);

    const std::string name = request.matches[1].str();
    // A missing parameter reads as 0. With packHops = 2 the client is sent to ?hop=1, then to
    // ?hop=2, and gets the pack on its third request.
    if (const int hop = std::atoi(request.get_param_value("hop").c_str()); hop < behaviour.packHops) {
        return response.set_redirect(PackUrl(name) + "?hop=" + std::to_string(hop + 1));
    }
    const auto content = behaviour.packContents.find(name);
    auto file = content != behaviour.packContents.end() ? engine::Bytes(content->second.begin(), content->second.end())
                                                        : engine::ReadFile(m_options.packsFolder + "/" + name);
    if (!file) return Refuse(response, kNotFound);

    const size_t size = file->size();
    size_t end = size;
    // The library passes HEAD requests to Get handlers as well; they carry no body and must not
    // use up the cut, which is meant for one GET.
    if (behaviour.cutNextPackAfter && request.method == "GET") {
        // The cut is a position in the file, not a count of bytes sent: with a cut at 500, a range
        // that starts at 400 yields 100 bytes.
        end = std::min(end, *behaviour.cutNextPackAfter);
        Change([](Behaviour& next) { next.cutNextPackAfter.reset(); });
    }
    size_t begin = 0;
    if (behaviour.partFrom) {
        // For a file of 1000 bytes and partFrom = 400 the header says "bytes 400-999/1000" and 600
        // bytes follow. The asked range is dropped, or the library would apply it on top.
        begin = std::min(*behaviour.partFrom, size);
        const_cast<httplib::Request&>(request).ranges.clear();
        response.status = kPartialContent;
        response.set_header("Content-Range", "bytes " + std::to_string(begin) + "-" + std::to_string(size - 1) + "/" +
                                                 std::to_string(size));
    }
    // The library calls this after the handler has returned, so it owns the bytes. At the cut it
    // returns false, which breaks off the reply short of the announced length.
    const auto send = [content = std::move(*file), begin, end](size_t offset, size_t length, httplib::DataSink& sink) {
        offset += begin;
        return offset < end && sink.write(engine::AsText(content).data() + offset, std::min(length, end - offset));
    };
    if (behaviour.announceLength) return response.set_content_provider(size - begin, "application/octet-stream", send);

    // In pieces, as a server does that does not know the length beforehand.
    const_cast<httplib::Request&>(request).ranges.clear();
    constexpr size_t kPiece = 16 << 10;
    // The offset grows by what was written, so 40000 bytes go out as 16384, 16384 and 7232; the
    // next call finds nothing left and ends the reply properly, as it also does at a cut.
    const auto sendPiece = [send](size_t offset, httplib::DataSink& sink) {
        if (!send(offset, kPiece, sink)) sink.done();
        return true;
    };
    response.set_chunked_content_provider("application/octet-stream", sendPiece);
}

}  // namespace sandbox
