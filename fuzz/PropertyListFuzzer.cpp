// The property-list reader on any document (the settings and history files, the built-in
// defaults): a value or a refusal, never a crash; recovering, whatever can be read.
#include "PropertyListReader.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray xml = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    QString error;
    const std::optional<QVariant> strict = egd::PropertyListReader::read(xml, &error);
    // Recovering keeps what can be read; a document read whole is read alike, dropping nothing.
    const egd::PropertyListReader::Recovered recovered = egd::PropertyListReader::readRecovering(xml);
    if (strict && (!recovered.value || !recovered.dropped.isEmpty() ||
                   !(recovered.value->metaType() == strict->metaType())))
        __builtin_trap();
    return 0;
}
