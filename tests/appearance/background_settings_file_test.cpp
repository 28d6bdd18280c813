/*
 * Checks the one-line settings file that stores the background's path: what is written, what is
 * read back from odd content, and what survives a failed save. The fixture gives each test a fresh
 * temporary folder, in which the file does not exist until something writes it.
 */
#include "appearance/background_settings_file.h"

#include "support/files.h"
#include "support/printers.h"

#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>

namespace quillow {
namespace {

using namespace support;

class SettingsFile : public testing::Test {
protected:
    // Declared first, because the path is built from it and the file from the path.
    QTemporaryDir folder;
    QString path = folder.filePath("quillow/Quillow.txt");
    BackgroundSettingsFile file{path};
};

TEST_F(SettingsFile, HoldsOneQuotedLineThatReadsBack) {
    for (const QString picture : {"/fotos/año nuevo, \"playa\".jpg", ""}) {
        ASSERT_TRUE(file.write(picture));
        EXPECT_EQ(readFile(path), '"' + picture.toUtf8() + "\"\r\n");
        EXPECT_EQ(file.read(), picture);
    }
}

TEST_F(SettingsFile, ReadsWhatAHandMayHaveWritten) {
    EXPECT_EQ(file.read(), std::nullopt);
    // The first and last characters of the line are dropped whether or not they are quotes, so
    // /a.jpg reads as a.jp. A line of one character has no such pair and gives nothing, unlike an
    // empty line, which gives an empty path.
    const std::vector<std::pair<QByteArray, std::optional<QString>>> cases{
        {"\"/a.jpg\"\n\"/b.jpg\"\n", "/a.jpg"},
        {"\"/a.jpg\"\rmore", "/a.jpg"},
        {"\"/a.jpg\"", "/a.jpg"},
        {"/a.jpg\r\n", "a.jp"},
        {"\r\n", ""},
        {"", std::nullopt},
        {"x\r\n", std::nullopt},
        {QByteArray(5'000'000, 'x'), std::nullopt},
    };
    for (const auto& [content, expected] : cases) {
        writeFile(path, content);
        EXPECT_EQ(file.read(), expected) << content.left(20).toStdString();
    }
}

TEST_F(SettingsFile, AFolderInItsPlaceCanBeNeitherReadNorWritten) {
    QDir().mkpath(path);
    EXPECT_EQ(file.read(), std::nullopt);
    EXPECT_FALSE(file.write("/a.jpg"));
}

TEST_F(SettingsFile, AFailedSaveLeavesTheOldLineWhole) {
    ASSERT_TRUE(file.write("/old.jpg"));

    EXPECT_FALSE(file.write("/a\nb.jpg"));
    EXPECT_FALSE(file.write("/a\rb.jpg"));
    // A lone surrogate has no UTF-8 form, so this path could not be read back as it was.
    EXPECT_FALSE(file.write(QString("/a") + QChar(0xD800) + ".jpg"));

    // A disk that fills up in mid-line.
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tiny{4, usual.rlim_max};
    // Passing the size limit raises SIGXFSZ, which would kill the process by default. Ignored, it
    // lets the write fail with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    const bool savedOnFullDisk = file.write("/new.jpg");
    setrlimit(RLIMIT_FSIZE, &usual);
    EXPECT_FALSE(savedOnFullDisk);

    QFile::setPermissions(path, QFile::ReadOwner);
    EXPECT_FALSE(file.write("/new.jpg"));

    // The old line is intact and no temporary file is left beside it.
    EXPECT_EQ(readFile(path), "\"/old.jpg\"\r\n");
    EXPECT_EQ(QFileInfo(path).dir().entryList(QDir::Files), QStringList{"Quillow.txt"});
}

} // namespace
} // namespace quillow
