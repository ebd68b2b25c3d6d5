#include "kvo/TextFile.h"
#include "ErrorText.h"
#include "TempFolder.h"
#include "kvo/Errors.h"

#include <gtest/gtest.h>

using namespace kvo;

namespace {

std::string openError(const std::string& path) {
    return errorText<InOutError>([&] { TextFileReader reader(path); });
}

} // namespace

TEST(TextFile, OpenFailuresUseTheRunTimeLibraryWording) {
    TempFolder folder;
    EXPECT_EQ(openError(folder.file("missing.txt")), "File not found");
    EXPECT_EQ(openError(folder.file("no-such-folder/map.txt")), "Path not found");
    EXPECT_EQ(openError(folder.path().string()), "File access denied");
    const std::string file = folder.write("plain.txt", "1");
    EXPECT_EQ(openError(file + "/below"), "Path not found");
}

TEST(TextFile, ByteOneAEndsTheTextAndReadsPastTheEndYieldIt) {
    TempFolder folder;
    TextFileReader reader(folder.write("t.txt", "ab\x1A"
                                                "cd"));
    std::string got;
    while (!reader.atEnd())
        got += reader.readChar();
    EXPECT_EQ(got, "ab");
    EXPECT_EQ(reader.readChar(), kEndOfText);
    EXPECT_EQ(reader.readChar(), kEndOfText);
    reader.close();
}

TEST(TextFile, ReadsAcrossItsBufferToThePhysicalEnd) {
    TempFolder folder;
    const std::string bytes(10000, '7');
    TextFileReader reader(folder.write("long.txt", bytes));
    std::size_t count = 0;
    while (!reader.atEnd())
        count += reader.readChar() == '7';
    EXPECT_EQ(count, bytes.size());
}

TEST(TextFile, WriterCreatesOrEmptiesTheFile) {
    TempFolder folder;
    const std::string path = folder.write("out.txt", "old content that is longer");
    TextFileWriter writer(path);
    writer.writeString("12");
    writer.writeString("*\r\n");
    writer.close();
    EXPECT_EQ(readBytes(path), "12*\r\n");
}

TEST(TextFile, WriterReportsAFullDiskAtClose) {
    TextFileWriter writer("/dev/full");
    writer.writeString("1234");
    try {
        writer.close();
        FAIL() << "no error";
    } catch (const InOutError& error) {
        EXPECT_STREQ(error.what(), "Disk full");
    }
}
