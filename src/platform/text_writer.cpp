/*
 * Writes text to a temporary file through QSaveFile and puts it in the target's place only when
 * commit() succeeds, so a failed or abandoned save leaves the old file as it was. The order is
 * open(), then writes and overwrites, then commit(); discard() or the destructor drops the work
 * instead. Writing methods return nothing: the first failure stays in first_error, and commit()
 * refuses to finish while it is set.
 */
#include "platform/text_writer.h"

#include "platform/code_page.h"
#include "platform/write_hold.h"

#include <QFileInfo>
#include <QSaveFile>

namespace velmo::platform {

TextWriter::TextWriter(TextEncoding encoding) : encoding(encoding) {}

TextWriter::~TextWriter() { discard(); }

bool TextWriter::open(const QString &path)
{
    // A file still open from an earlier call is dropped uncommitted.
    discard();
    first_error = {};
    name = path;
    const QFileInfo target(path);
    if (target.exists() && target.isFile() && !(target.permissions() & QFileDevice::WriteOwner)) {
        set_error(io_error::access_denied, QStringLiteral("Cannot write \"%1\": the file is read-only").arg(path));
        return false;
    }
    auto save = std::make_unique<QSaveFile>(path);
    if (!save->open(QIODevice::WriteOnly)) {
        const FileError why = open_error(path, save->errorString());
        // The target itself need not exist: what is missing is then its folder.
        set_error(why.code == io_error::file_not_found ? io_error::access_denied : why.code, why.text);
        return false;
    }
    // A later Save removes its temporary file only once nothing holds it (a Save killed here).
    hold_while_writing(*save);
    file = std::move(save);
    return true;
}

void TextWriter::write(QStringView text) { write_encoded(encoded(text)); }

QByteArray TextWriter::encoded(QStringView text) const
{
    return encoding == TextEncoding::Utf8 ? text.toUtf8() : encode_1252(text);
}

void TextWriter::write_encoded(QByteArrayView bytes)
{
    if (!file) {
        set_error(io_error::not_open, QStringLiteral("The file \"%1\" is not open for writing").arg(name));
        return;
    }
    // Gets the encoded bytes before they are written; overwrite() does not pass through here.
    if (watch_bytes)
        watch_bytes(bytes);
    if (file->write(bytes.data(), bytes.size()) != bytes.size())
        set_error(io_error::write_fault, QStringLiteral("Cannot write \"%1\": %2").arg(name, file->errorString()));
}

void TextWriter::write_line(QStringView text)
{
    write(text);
    write(u"\r\n");
}

qint64 TextWriter::position() const { return file ? file->pos() : 0; }

void TextWriter::overwrite(qint64 at, QStringView text)
{
    if (!file) {
        set_error(io_error::not_open, QStringLiteral("The file \"%1\" is not open for writing").arg(name));
        return;
    }
    const qint64 end = file->pos();
    const QByteArray bytes = encoding == TextEncoding::Utf8 ? text.toUtf8() : encode_1252(text);
    // The patch must lie within what is already written, measured in encoded bytes: with end 14,
    // four bytes fit at 10 but not at 11. The last seek returns to the end so that the next write
    // appends.
    if (at < 0 || at + bytes.size() > end || !file->seek(at) || file->write(bytes) != bytes.size() || !file->seek(end))
        set_error(io_error::write_fault, QStringLiteral("Cannot write \"%1\": %2").arg(name, file->errorString()));
}

bool TextWriter::commit()
{
    if (!file) {
        set_error(io_error::not_open, QStringLiteral("The file \"%1\" is not open for writing").arg(name));
        return false;
    }
    // One failed write anywhere makes the content incomplete, so the target is not replaced.
    if (!first_error.ok()) {
        discard();
        return false;
    }
    const bool done = file->commit();
    if (!done)
        set_error(io_error::write_fault, QStringLiteral("Cannot write \"%1\": %2").arg(name, file->errorString()));
    // Released after a failure too, so another attempt must start with open().
    file.reset();
    return done;
}

void TextWriter::discard()
{
    if (file)
        file->cancelWriting();
    file.reset();  // QSaveFile removes its temporary file when it is not committed
}

void TextWriter::set_error(int code, const QString &text)
{
    if (first_error.ok())
        first_error = {code, text};
}

} // namespace velmo::platform
