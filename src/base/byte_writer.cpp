/*
 * Appends raw bytes, zeros and text to one growing buffer, each call returning the writer so that
 * calls can be chained.
 */
#include "base/byte_writer.h"

ByteWriter& ByteWriter::WriteBytes(ByteView bytes) {
    m_Bytes.insert(m_Bytes.end(), bytes.begin(), bytes.end());
    return *this;
}

ByteWriter& ByteWriter::WriteZeros(size_t count) {
    m_Bytes.resize(m_Bytes.size() + count);
    return *this;
}

ByteWriter& ByteWriter::WriteText(std::string_view text) { return WriteBytes(AsBytes(text)); }

ByteWriter& ByteWriter::WriteCString(std::string_view text) { return WriteText(text).WriteZeros(1); }

ByteWriter& ByteWriter::WriteField(std::string_view text, size_t size) {
    // Without this, size - 1 would wrap around. With a size of 8, ten letters become seven and a
    // zero.
    if (size == 0) return *this;
    text = text.substr(0, size - 1);
    return WriteText(text).WriteZeros(size - text.size());
}
