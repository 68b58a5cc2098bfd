/*
 * Decodes PNG and JPEG bytes into plain RGBA pixels and encodes such pixels as PNG files, with
 * SDL_image doing the format work. Decoding goes from a memory stream to a surface, then to a
 * 32-bit RGBA surface, then row by row into an Image. Saving wraps the pixels in a surface,
 * encodes into a BufferStream and hands the finished bytes to WriteFileAtomically.
 */
#include "engine/image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <limits>
#include <memory>

#include "engine/files.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// In an image 10 wide, pixel (3, 2) starts at (2 * 10 + 3) * 4 = 92. With x at 0 and y at the
// height, the result is the size of all the pixels; (0, 1) gives the length of a row.
size_t OffsetOf(const Image& image, int x, int y) {
    return (static_cast<size_t>(y) * image.width + x) * Image::kBytesPerPixel;
}

// The library reads many more formats; outside bytes reach only these two decoders.
SDL_Surface* LoadSurface(SDL_RWops* stream) {
    // Both checks put the stream back where it was, so the decoder starts at the beginning.
    if (IMG_isPNG(stream)) return IMG_LoadPNG_RW(stream);
    if (IMG_isJPG(stream)) return IMG_LoadJPG_RW(stream);
    return nullptr;
}

// A stream that fills a growing buffer, so that an encoded picture reaches its file whole or not at all.
struct BufferStream {
    std::vector<uint8_t> bytes;
    size_t position = 0;

    static BufferStream& Of(SDL_RWops* stream) { return *static_cast<BufferStream*>(stream->hidden.unknown.data1); }

    // Keeps the position within 0 to bytes.size(), so Write leaves no gap. In a buffer of 100
    // bytes, -8 from the end gives 92, while 1 past the end gives -1 and moves nothing.
    static Sint64 Seek(SDL_RWops* stream, Sint64 offset, int whence) {
        BufferStream& buffer = Of(stream);
        const Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? buffer.position : buffer.bytes.size();
        if (base + offset < 0 || base + offset > static_cast<Sint64>(buffer.bytes.size())) return -1;
        return buffer.position = base + offset;
    }
    static size_t Write(SDL_RWops* stream, const void* data, size_t size, size_t count) {
        BufferStream& buffer = Of(stream);
        const size_t length = size * count;
        // Grows just by what lies past the end: 20 bytes written at 90 of 100 make it 110.
        if (buffer.position + length > buffer.bytes.size()) buffer.bytes.resize(buffer.position + length);
        std::memcpy(buffer.bytes.data() + buffer.position, data, length);
        buffer.position += length;
        return count;
    }
    static Sint64 Size(SDL_RWops* stream) { return static_cast<Sint64>(Of(stream).bytes.size()); }
    static size_t Read(SDL_RWops*, void*, size_t, size_t) { return 0; }
    static int Close(SDL_RWops* stream) {
        SDL_FreeRW(stream);
        return 0;
    }
};

}  // namespace

Image Image::Filled(int width, int height, Rgba color) {
    Image image{width, height};
    image.pixels.resize(OffsetOf(image, 0, height));
    // The colour is copied as raw bytes, so the layout of Rgba has to match the pixels' order.
    for (size_t i = 0; i < image.pixels.size(); i += kBytesPerPixel)
        std::memcpy(&image.pixels[i], &color, sizeof color);
    return image;
}

bool Image::IsValid() const { return width > 0 && height > 0 && pixels.size() == OffsetOf(*this, 0, height); }

Rgba Image::At(int x, int y) const {
    const uint8_t* pixel = &pixels[OffsetOf(*this, x, y)];
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

void Image::Set(int x, int y, Rgba color) { std::memcpy(&pixels[OffsetOf(*this, x, y)], &color, sizeof color); }

std::optional<Image> DecodeImage(std::span<const uint8_t> bytes) {
    if (bytes.empty() || bytes.size() > std::numeric_limits<int>::max()) return std::nullopt;
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
        SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    if (!stream) return std::nullopt;
    const Surface decoded(LoadSurface(stream.get()), SDL_FreeSurface);
    if (!decoded) return std::nullopt;
    // Palette, grey and RGB pictures become four bytes a pixel here, in the order red, green,
    // blue, alpha on any machine.
    const Surface rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) return std::nullopt;

    Image image{rgba->w, rgba->h};
    image.pixels.resize(OffsetOf(image, 0, image.height));
    // A surface's rows may be padded, so its pitch can exceed width * 4 and one copy of the whole
    // would skew the picture.
    for (int y = 0; y < image.height; ++y) {
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
        std::memcpy(&image.pixels[OffsetOf(image, 0, y)], row, OffsetOf(image, 0, 1));
    }
    return image;
}

bool SavePng(const Image& image, const std::string& path) {
    if (!image.IsValid()) return false;
    // The surface only reads the pixels.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(
                              const_cast<uint8_t*>(image.pixels.data()), image.width, image.height,
                              Image::kBytesPerPixel * 8, image.width * Image::kBytesPerPixel, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    if (!surface) return false;

    BufferStream buffer;
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream) return false;
    stream->hidden.unknown.data1 = &buffer;
    stream->size = BufferStream::Size;
    stream->seek = BufferStream::Seek;
    stream->read = BufferStream::Read;
    stream->write = BufferStream::Write;
    stream->close = BufferStream::Close;
    // The 1 has the encoder close the stream, which frees it through Close; the buffer stays. The
    // file is written after a successful encoding only.
    return IMG_SavePNG_RW(surface.get(), stream, 1) == 0 && WriteFileAtomically(path, buffer.bytes);
}

}  // namespace engine
