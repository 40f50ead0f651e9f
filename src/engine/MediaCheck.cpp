/*
 * Proves a media file usable by decoding it in full and returns a phrase saying what is wrong, or
 * an empty string. Pictures are read whole into memory, their header is checked by hand, and
 * libpng then decodes every row. Clips are streamed through vorbisfile and the decoded samples are
 * thrown away, only their number being kept. Both paths test existence first and cap the file
 * size.
 */
#include "engine/MediaCheck.h"

#include "engine/BoundedFile.h"
#include "engine/Resources.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <fmt/format.h>
#include <memory>
#include <png.h>
#include <span>
#include <vector>
#include <vorbis/vorbisfile.h>

namespace engine
{

namespace
{

constexpr std::array<std::uint8_t, 8> kPngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// PNG stores integers high byte first; the bytes 0, 0, 1, 0 give 256 whatever the host's byte
// order.
std::uint32_t BigEndian32(const std::uint8_t* p)
{
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

} // namespace

std::string MediaCheck::ImageProblem(const std::filesystem::path& file)
{
    std::error_code ec;
    if (!std::filesystem::exists(file, ec))
        return "no such file";
    std::string reason;
    const auto read = BoundedFile::Read(file, Resources::kMaxFileBytes, reason);
    if (!read)
        return "cannot be read: " + reason;
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(read->data()),
                                              read->size());
    // The length test comes first, so memcmp never reads past the end of a short file.
    if (bytes.size() < kPngSignature.size() ||
        std::memcmp(bytes.data(), kPngSignature.data(), kPngSignature.size()) != 0)
        return "is not a PNG picture (no PNG signature)";
    // Signature, then the IHDR chunk: length 13, type, width, height.
    if (bytes.size() < 8 + 8 + 13 || BigEndian32(&bytes[8]) != 13 || std::memcmp(&bytes[12], "IHDR", 4) != 0)
        return "is not a PNG picture (no IHDR chunk first)";
    // Width starts at byte 16: 8 of signature, 4 of chunk length and 4 of chunk type. Height
    // follows at 20.
    const std::uint32_t width = BigEndian32(&bytes[16]);
    const std::uint32_t height = BigEndian32(&bytes[20]);
    // Bounds the pixel buffer below: 4096 x 4096 at four bytes a pixel is 64 MiB at most.
    if (width == 0 || height == 0 || width > kMaxImageSide || height > kMaxImageSide)
        return fmt::format("has a picture size of {}x{} (1 to {} a side)", width, height, kMaxImageSide);

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
        return fmt::format("does not decode as PNG: {}", image.message);
    // Must be set before PNG_IMAGE_SIZE, which works out the buffer size from the format.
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
    if (!std::filesystem::exists(file, ec))
        return "no such file";
    std::string reason;
    BoundedFile::Handle in = BoundedFile::Open(file, Resources::kMaxFileBytes, reason);
    if (!in)
        return "cannot be read: " + reason;
    OggVorbis_File vorbis;
    if (const int opened = ov_open(in.get(), &vorbis, nullptr, 0); opened != 0)
        return fmt::format("is not an Ogg Vorbis clip (error {})", opened);
    // A successful ov_open takes over the FILE, so keeping it here would close it twice. After a
    // failed open the handle still owns it and closes it on return.
    in.release(); // the decoder closes it now
    std::unique_ptr<OggVorbis_File, decltype(&ov_clear)> guard(&vorbis, &ov_clear);
    const vorbis_info* info = ov_info(&vorbis, -1);
    if (!info || info->channels < 1 || info->rate < 1)
        return "is an Ogg stream without Vorbis audio";
    std::array<char, 16384> buffer{};
    long long samples = 0;
    for (;;)
    {
        int section = 0;
        // Asks for little-endian, 16-bit, signed samples; the return value is a count of bytes, 0
        // at the end and negative on an error or a gap in the data.
        const long got = ov_read(&vorbis, buffer.data(), static_cast<int>(buffer.size()), 0, 2, 1, &section);
        if (got == 0)
            break;
        if (got < 0)
            return fmt::format("does not decode as Ogg Vorbis after {} samples (error {})", samples, got);
        // Bytes to samples per channel: 4096 bytes of stereo are 4096 / (2 * 2) = 1024.
        samples += got / (2 * info->channels);
    }
    if (samples == 0)
        return "is an Ogg Vorbis clip without a sample";
    return {};
}

} // namespace engine
