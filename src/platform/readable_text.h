#pragma once
// How the bytes of a side file (the definition file, a project file) are to be read as text, or
// why they cannot be: the whole file in one encoding, never part of it in another. A byte-order
// mark decides (UTF-8, or UTF-16 of either byte order); without one a file is UTF-8 when every
// byte above ASCII forms UTF-8 and one does (what an editor writes when it saves the file again),
// else Windows-1252, the code page of the program's own files. A file that holds UTF-8
// characters and bytes that are no UTF-8 beside them is in neither encoding and refused: read
// either way, part of it would come out garbled without a word. Behind a UTF-8 mark bytes of
// which none forms UTF-8 are the program's Windows-1252 that an editor put a mark in front of,
// and read as such.
#include "platform/text_reader.h"

#include <QByteArray>
#include <QByteArrayView>

namespace velmo::platform {

enum class TextFault {
    None,
    Empty,             // no byte at all, or only a byte-order mark
    Binary,            // a zero byte, or a control character no text holds near the start
    Utf16WithoutMark,  // the zero bytes of UTF-16 at every second place, without its mark
    MixedUtf8,         // UTF-8 characters beside bytes that are no UTF-8: neither encoding
};

struct ReadableText {
    TextFault fault = TextFault::None;
    int fault_line = 0;  // the line that shows the fault (Binary, MixedUtf8), counted from 1
    // The text to read without its mark, in `encoding` (UTF-16 given as UTF-8). A file without a
    // mark is handed on as it came, not copied.
    QByteArray bytes;
    TextEncoding encoding = TextEncoding::Windows1252;
    bool marked = false;  // the file began with a byte-order mark
    // For text in Windows-1252: where in `bytes` a Ctrl-Z ends it (its size when none holds one),
    // so that the reader need not look for it again; -1 for other text.
    qsizetype end_1252 = -1;
};

// A byte no text of 8-bit characters or UTF-8 holds: a zero byte or a control character (tab,
// line ends, form feed and the end-of-file mark aside).
bool is_no_text_byte(char c);
// UTF-16 without its mark: the zero byte that every Latin letter of it has in its high half, at
// every second place of `head` (a file's first bytes).
bool looks_like_utf16(QByteArrayView head);

// What a byte above ASCII starts in UTF-8: the continuation bytes that follow it (-1 for a byte
// that starts none) and the range the first of them lies in (over-long forms, surrogates and
// values above U+10FFFF are no UTF-8).
struct Utf8Lead {
    int more = -1;
    unsigned lower = 0x80;
    unsigned upper = 0xBF;
};
Utf8Lead utf8_lead(unsigned char byte);

// The bytes of a whole file.
ReadableText readable_text(const QByteArray &file);
// The same for the first bytes of a file (the file whole when it is short): the faults those
// bytes show already, which the whole file would show too, and their text, enough to read the
// first line. A character cut off at the end of `start` is no fault; which encoding the whole
// file is read in only the whole file tells.
ReadableText readable_start(const QByteArray &start);

// Where the first zero byte, Ctrl-Z or byte above ASCII lies in `bytes` from `from` on; the size
// of `bytes` when none does. Many bytes at a time where the processor can.
qsizetype next_notable_byte(QByteArrayView bytes, qsizetype from);

// Opens `file` on `text` (one that has no fault), in its encoding.
void open_readable(TextReader &file, const ReadableText &text, const QString &name);

} // namespace velmo::platform
