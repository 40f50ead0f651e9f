#include "engine/MediaCheck.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <fmt/format.h>
#include <fstream>
#include <iterator>
#include <memory>
#include <png.h>
#include <vector>
#include <vorbis/vorbisfile.h>

namespace engine
{

namespace
{

constexpr std::array<std::uint8_t, 8> kPngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

std::uint32_t BigEndian32(const std::uint8_t* p)
{
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

bool ReadAll(const std::filesystem::path& file, std::vector<std::uint8_t>& bytes)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

} // namespace

std::string MediaCheck::ImageProblem(const std::filesystem::path& file)
{
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec))
        return "no such file";
    std::vector<std::uint8_t> bytes;
    if (!ReadAll(file, bytes))
        return "cannot be read";
    if (bytes.size() < kPngSignature.size() ||
        std::memcmp(bytes.data(), kPngSignature.data(), kPngSignature.size()) != 0)
        return "is not a PNG picture (no PNG signature)";
    // Signature, then the IHDR chunk: length 13, type, width, height.
    if (bytes.size() < 8 + 8 + 13 || BigEndian32(&bytes[8]) != 13 || std::memcmp(&bytes[12], "IHDR", 4) != 0)
        return "is not a PNG picture (no IHDR chunk first)";
    const std::uint32_t width = BigEndian32(&bytes[16]);
    const std::uint32_t height = BigEndian32(&bytes[20]);
    if (width == 0 || height == 0 || width > kMaxImageSide || height > kMaxImageSide)
        return fmt::format("has a picture size of {}x{} (1 to {} a side)", width, height, kMaxImageSide);

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
        return fmt::format("does not decode as PNG: {}", image.message);
    image.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr))
    {
        std::string message = fmt::format("does not decode as PNG: {}", image.message);
        png_image_free(&image);
        return message;
    }
    return {};
}

std::string MediaCheck::ClipProblem(const std::filesystem::path& file)
{
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec))
        return "no such file";
    OggVorbis_File vorbis;
    if (const int opened = ov_fopen(file.c_str(), &vorbis); opened != 0)
        return fmt::format("is not an Ogg Vorbis clip (error {})", opened);
    std::unique_ptr<OggVorbis_File, decltype(&ov_clear)> guard(&vorbis, &ov_clear);
    const vorbis_info* info = ov_info(&vorbis, -1);
    if (!info || info->channels < 1 || info->rate < 1)
        return "is an Ogg stream without Vorbis audio";
    std::array<char, 16384> buffer{};
    long long samples = 0;
    for (;;)
    {
        int section = 0;
        const long got = ov_read(&vorbis, buffer.data(), static_cast<int>(buffer.size()), 0, 2, 1, &section);
        if (got == 0)
            break;
        if (got < 0)
            return fmt::format("does not decode as Ogg Vorbis after {} samples (error {})", samples, got);
        samples += got / (2 * info->channels);
    }
    if (samples == 0)
        return "is an Ogg Vorbis clip without a sample";
    return {};
}

} // namespace engine
