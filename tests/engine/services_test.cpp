/*
 * Exercises the engine's services for settings, secrets, assets, web addresses, Base64, zip
 * members and audio. The fixture points the asset and writable directories into a temporary folder
 * before each of its tests, so files written by one are not seen by the next, and it ends the
 * audio afterwards. Base64 needs none of this and is tested without the fixture. Where a test
 * changes the file size limit or the URL opener, it puts that back before it finishes.
 */
#include <gmock/gmock.h>
#include <minizip/zip.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "engine/audio.h"
#include "engine/base64.h"
#include "engine/files.h"
#include "engine/key_store.h"
#include "engine/platform.h"
#include "engine/stored_settings.h"
#include "engine/zip_archive.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using namespace engine;

class ServicesTest : public testing::Test {
protected:
    ServicesTest() {
        SetDirectories({.assets = root + "/assets", .writable = root + "/home"});
        CreateDirectories(AssetPath());
    }
    ~ServicesTest() override { Audio::Instance().End(); }

    // One second of silence.
    static void WriteSound(const std::string& name) {
        using namespace std::string_literals;
        // The s suffix keeps the zero bytes; as a plain literal the header would be cut at the
        // first of them.
        const std::string header =
            "RIFF\x64\x1f\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x40\x1f\0\0\1\0\x08\0data\x40\x1f\0\0"s;
        WriteFileAtomically(AssetPath() + name, AsBytes(header + std::string(8000, '\x80')));
    }

    // Must stay above `root`, which is initialised from its path. The destructor body ends the
    // audio before the folder is destroyed.
    support::TempFolder folder;
    const std::string root = folder.Path();
};

TEST_F(ServicesTest, AStoredSettingSurvivesAFailedWrite) {
    // The explicit length keeps the text after the zero byte. It serves as both key and value, so
    // line breaks, colons and zero bytes have to survive in either place.
    const std::string awkward("line\nkey:\0end", 13);
    ASSERT_TRUE(SetStoredSetting(awkward, awkward));
    ASSERT_TRUE(SetStoredSetting("empty", ""));

    // By default this signal kills a process that writes past its file size limit. Ignored, it
    // lets the write fail with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit before;
    getrlimit(RLIMIT_FSIZE, &before);
    // Lowers only the soft limit, since an ordinary process could not raise the hard one again.
    const rlimit tiny{16, before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tiny);
    const bool written = SetStoredSetting(awkward, "new");
    // Restored before the checks, because the limit covers every regular file the process writes,
    // including redirected test output.
    setrlimit(RLIMIT_FSIZE, &before);

    EXPECT_FALSE(written);
    EXPECT_EQ(GetStoredSetting(awkward), awkward);
    // A stored empty value differs from an absent one and does not give way to the fallback.
    EXPECT_EQ(GetStoredSetting("empty", "fallback"), "");
    EXPECT_EQ(GetStoredSetting("absent", "fallback"), "fallback");
}

TEST_F(ServicesTest, ASecretOpensOnlyUnalteredAndWithThisDevicesKey) {
    const std::string sealed = SealSecret("open sesame").value();
    EXPECT_EQ(OpenSecret(sealed), "open sesame");
    EXPECT_EQ(fs::status(WritablePath() + "device.key").permissions(), fs::perms::owner_read | fs::perms::owner_write);

    std::string altered = sealed;
    // Picks a replacement that differs from whatever character stands there, so the text is really
    // altered.
    altered[40] = altered[40] == 'A' ? 'B' : 'A';
    EXPECT_EQ(OpenSecret(altered), std::nullopt);
    EXPECT_EQ(OpenSecret("plain"), std::nullopt);

    fs::remove(WritablePath() + "device.key");
    // Sealing again creates another key, so the old text is refused because the key is wrong and
    // not because it is missing.
    ASSERT_TRUE(SealSecret("makes a new key"));
    EXPECT_EQ(OpenSecret(sealed), std::nullopt);
}

TEST_F(ServicesTest, AssetNamesStayInsideTheAssets) {
    // The file exists at the place the dotted name leads to, so the refusals below come from the
    // name itself.
    WriteFileAtomically(WritablePath() + "private", AsBytes("x"));
    EXPECT_EQ(ReadAsset("../home/private"), std::nullopt);
    EXPECT_EQ(FullPath("../home/private"), "");
    EXPECT_EQ(FullPath("private"), WritablePath() + "private");
}

TEST_F(ServicesTest, OpensOnlyWebAddresses) {
    std::vector<std::string> opened;
    SetUrlOpener([&](const std::string& url) { return opened.push_back(url), true; });
    // The scheme may be in capitals, and the shell characters arrive unchanged. Refused are
    // another scheme, text shaped like an option, a line break and an address without a host.
    for (const char* url :
         {"HTTPS://a.example/?x=$(y)", "file:///etc/passwd", "--version", "http://a.example/\nb", "http://"}) {
        OpenUrl(url);
    }
    // The opener refers to the local vector, so it is taken out before that ends.
    SetUrlOpener(nullptr);
    EXPECT_THAT(opened, testing::ElementsAre("HTTPS://a.example/?x=$(y)"));
}

TEST(Base64, KnownValuesWhiteSpaceAndDamage) {
    using namespace std::string_view_literals;
    const std::pair<std::string_view, std::string_view> known[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"\xff\xfe\x00"sv, "//4A"}};
    for (const auto& [plain, encoded] : known) {
        EXPECT_EQ(Base64Encode(AsBytes(plain)), encoded);
        EXPECT_EQ(Base64Decode(encoded), Bytes(plain.begin(), plain.end())) << encoded;
    }
    EXPECT_EQ(Base64Decode(" Zm9v\r\nYg==\n"), Bytes({'f', 'o', 'o', 'b'}));
    // In order: an incomplete group of four, a foreign character, a letter after padding, too much
    // padding, and data after the padded end.
    for (const std::string_view bad : {"Zm9", "Zm9v!", "Zg=a", "Z===", "Zm9vYg==Zg=="}) {
        EXPECT_EQ(Base64Decode(bad), std::nullopt) << bad;
    }
}

TEST_F(ServicesTest, AZipMemberIsFoundInPlaceOnlyWhenStored) {
    const std::string archive = root + "/a.zip";
    const std::string stored = "stored bytes", packed(4000, 'p');
    zipFile zip = zipOpen64(archive.c_str(), APPEND_STATUS_CREATE);
    ASSERT_NE(zip, nullptr);
    for (const auto& [name, content, method] :
         {std::tuple{"assets/packed.txt", &packed, Z_DEFLATED}, std::tuple{"assets/stored.txt", &stored, 0}}) {
        ASSERT_EQ(zipOpenNewFileInZip64(zip, name, nullptr, nullptr, 0, nullptr, 0, nullptr, method, 6, 0), ZIP_OK);
        zipWriteInFileInZip(zip, content->data(), static_cast<unsigned>(content->size()));
        zipCloseFileInZip(zip);
    }
    zipClose(zip, nullptr);

    const auto member = FindZipMember(archive, "assets/stored.txt");
    ASSERT_TRUE(member);
    const Bytes bytes = ReadFile(archive).value();
    ASSERT_LE(member->offset + member->size, bytes.size());
    // Offset and size locate the content itself in the archive file, so a stored member can be
    // read without unpacking. The bytes of a deflated one are not its content, hence no result for
    // it.
    EXPECT_EQ(AsText(std::span(bytes).subspan(member->offset, member->size)), stored);
    EXPECT_EQ(FindZipMember(archive, "assets/packed.txt"), std::nullopt);
    EXPECT_EQ(FindZipMember(archive, "assets/STORED.txt"), std::nullopt);
    EXPECT_EQ(FindZipMember(archive, "absent"), std::nullopt);
    EXPECT_EQ(FindZipMember(root + "/none.zip", "assets/stored.txt"), std::nullopt);
}

class AudioTest : public ServicesTest, public testing::WithParamInterface<const char*> {};

TEST_P(AudioTest, PlaysByContentAndIsUsableAgainAfterItsEnd) {
    // Set before the first use of audio in the test, as SDL reads the variable when it opens its
    // audio. The final 1 replaces the value left by the previous parameter.
    setenv("SDL_AUDIODRIVER", GetParam(), 1);
    // The name says MP3 but the content is a WAV file, so playing it depends on the format being
    // told from the bytes.
    WriteSound("tune.mp3");
    Audio& audio = Audio::Instance();
    // The second round shows that everything works again after End.
    for (int round = 0; round < 2; ++round) {
        EXPECT_FALSE(audio.IsMusicPlaying());
        ASSERT_TRUE(audio.PlayMusic("tune.mp3", true));
        audio.PauseMusic();
        EXPECT_EQ(audio.CurrentMusic(), "tune.mp3");
        EXPECT_TRUE(audio.PlayEffect("tune.mp3"));
        EXPECT_FALSE(audio.PlayEffect("missing.wav"));
        audio.End();
    }
    EXPECT_FALSE(audio.PlayMusic("missing.mp3"));
    EXPECT_FALSE(audio.IsMusicPlaying());
}

INSTANTIATE_TEST_SUITE_P(Devices, AudioTest, testing::Values("dummy", "none"),
                         [](const auto& info) { return info.param; });

}  // namespace
