#include "AtomicWrite.h"

#include <QSaveFile>

namespace horvane {

bool writeFileAtomically(const QString &path, const QByteArray &contents)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // QSaveFile::commit() (Qt 6.4) misses an error of the flush it does on
    // closing and would then install a truncated file: small contents sit in
    // the write buffer until that flush, so flush and check here first.
    if (file.write(contents) != contents.size() || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace horvane
