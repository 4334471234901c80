// The property-list reader on any document (the settings and history files, the built-in
// defaults): a value or a refusal, never a crash.
#include "PropertyListReader.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray xml = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    QString error;
    egd::PropertyListReader::read(xml, &error);
    return 0;
}
