// The shared field reader over any bytes: numbers and texts in an order the bytes choose. Every
// read that does not report the end takes at least one byte, so the reader always gets there.
#include "fuzz_support.h"
#include "platform/text_fields.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The first byte picks the pattern of reads (a bit set: a number, clear: a text), the rest is
    // the file.
    const uint8_t pattern = size > 0 ? data[0] : 0;
    FieldReader in(QByteArray(reinterpret_cast<const char*>(data) + (size > 0), qsizetype(size > 0 ? size - 1 : 0)));
    const size_t bytes = size > 0 ? size - 1 : 0;
    for (size_t reads = 0;; ++reads) {
        if (reads > bytes) fuzzing::fail(QStringLiteral("more reads than bytes without reaching the end"));
        bool more;
        if (pattern >> (reads % 8) & 1) {
            Int16 n;
            more = in.readNumber(n);
            if (!more) {
                // A field that is no number is taken all the same; only a text tells the end.
                QString t;
                more = in.readText(t);
                ++reads;
                if (!more) break;
            }
        } else {
            QString t;
            if (!in.readText(t)) break;
        }
    }
    return 0;
}
