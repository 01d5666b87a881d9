#include "surface/PngEncoding.h"

#include <gtest/gtest.h>
#include <string>

namespace {

uint32_t bigEndian(const std::vector<uint8_t>& bytes, size_t at) {
    return uint32_t(bytes[at]) << 24 | uint32_t(bytes[at + 1]) << 16 |
           uint32_t(bytes[at + 2]) << 8 | uint32_t(bytes[at + 3]);
}

struct Chunk {
    std::string Type;
    std::vector<uint8_t> Data;
};

// Splits a PNG file into its chunks, checking the signature.
std::vector<Chunk> chunksOf(const std::vector<uint8_t>& png) {
    const std::vector<uint8_t> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    EXPECT_TRUE(std::equal(signature.begin(), signature.end(), png.begin()));
    std::vector<Chunk> chunks;
    for (size_t at = 8; at + 12 <= png.size();) {
        const uint32_t length = bigEndian(png, at);
        Chunk chunk;
        chunk.Type.assign(png.begin() + long(at + 4), png.begin() + long(at + 8));
        chunk.Data.assign(png.begin() + long(at + 8), png.begin() + long(at + 8 + length));
        chunks.push_back(chunk);
        at += 12 + length;
    }
    return chunks;
}

// The raw bytes of a zlib stream made of stored blocks only.
std::vector<uint8_t> inflateStored(const std::vector<uint8_t>& zlib) {
    std::vector<uint8_t> raw;
    size_t at = 2;
    bool last = false;
    while (!last) {
        last = zlib.at(at) & 1;
        EXPECT_EQ(zlib[at] & 6, 0) << "not a stored block";
        const size_t length = size_t(zlib.at(at + 1)) | size_t(zlib.at(at + 2)) << 8;
        raw.insert(raw.end(), zlib.begin() + long(at + 5), zlib.begin() + long(at + 5 + length));
        at += 5 + length;
    }
    return raw;
}

Picture twoByTwo() {
    Picture p;
    p.Width = 2;
    p.Height = 2;
    p.Palette[0] = {1, 2, 3};
    p.Palette[7] = {250, 128, 0};
    p.Indices = {0, 7, 7, 0};
    return p;
}

TEST(PngEncoding, HeaderChunksAndPixelsAreThoseOfThePicture) {
    const std::vector<Chunk> chunks = chunksOf(encodePng(twoByTwo()));
    ASSERT_EQ(chunks.size(), 3u);
    EXPECT_EQ(chunks[0].Type, "IHDR");
    EXPECT_EQ(chunks[1].Type, "IDAT");
    EXPECT_EQ(chunks[2].Type, "IEND");
    EXPECT_EQ(bigEndian(chunks[0].Data, 0), 2u);
    EXPECT_EQ(bigEndian(chunks[0].Data, 4), 2u);
    EXPECT_EQ(chunks[0].Data[8], 8); // bit depth
    EXPECT_EQ(chunks[0].Data[9], 2); // RGB
    const std::vector<uint8_t> expected{0, 1, 2, 3, 250, 128, 0, 0, 250, 128, 0, 1, 2, 3};
    EXPECT_EQ(inflateStored(chunks[1].Data), expected);
}

TEST(PngEncoding, ChunkChecksumsMatchTheKnownValueOfIend) {
    const std::vector<uint8_t> png = encodePng(twoByTwo());
    // The CRC of an empty IEND chunk is the same in every PNG file.
    EXPECT_EQ(bigEndian(png, png.size() - 4), 0xAE426082u);
}

TEST(PngEncoding, LargePictureIsSplitIntoSeveralStoredBlocks) {
    Picture p;
    p.Width = 200;
    p.Height = 200; // 200 * 601 bytes of scanlines, more than one block holds
    p.Indices.assign(200 * 200, 0);
    p.Palette[0] = {9, 8, 7};
    const std::vector<Chunk> chunks = chunksOf(encodePng(p));
    ASSERT_EQ(chunks.size(), 3u);
    const std::vector<uint8_t> raw = inflateStored(chunks[1].Data);
    ASSERT_EQ(raw.size(), 200u * 601u);
    EXPECT_EQ(raw[601 * 150 + 1 + 3 * 99], 9);
}

TEST(PngEncoding, EmptyPictureGivesNoBytes) {
    EXPECT_TRUE(encodePng(Picture{}).empty());
}

struct Base64Row {
    const char* Name;
    std::string Input;
    std::string Expected;
};

TEST(Base64, KnownVectors) {
    const Base64Row rows[] = {
        {"empty", "", ""},        {"one", "f", "Zg=="},          {"two", "fo", "Zm8="},
        {"three", "foo", "Zm9v"}, {"six", "foobar", "Zm9vYmFy"}, {"high", "\xff\xfe", "//4="},
    };
    for (const Base64Row& row : rows)
        EXPECT_EQ(encodeBase64({row.Input.begin(), row.Input.end()}), row.Expected) << row.Name;
}

} // namespace
