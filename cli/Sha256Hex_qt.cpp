/*
 * Hashes bytes in memory with Qt and gives their SHA-256 digest as 64 lowercase hex digits.
 */
#include "cli/BackupManifest.h"

#include <QCryptographicHash>

std::string Sha256Hex(std::span<const std::uint8_t> bytes) {
    const QByteArray digest = QCryptographicHash::hash(
        QByteArrayView(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())),
        QCryptographicHash::Sha256);
    return digest.toHex().toStdString();
}
