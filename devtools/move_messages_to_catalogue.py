#!/usr/bin/env python3
"""Moves inline Dutch/English/German message texts out of the C++ sources into the message
catalogue (src/<area>/messages.tsv); the code keeps a key and its arguments.

Re-runnable: it converts what is still inline and appends rows; a message whose texts already
stand in the catalogue reuses that key, and a row the caller's library cannot see moves down to
one it can (its key changes wherever the code names it). The shapes:

  texts3(nl1, nl2, en1, en2, de1, de2)           -> engineering::bericht_teksten(key, {arguments})
  boodschap_nl_en_de(kind, nl1, ..., de2)        -> services::toon_bericht(key, {arguments})
  a run of VAR.set_lines(L, ...) / VAR.set_captions(L, ...) statements (or chains of them), and
  the post-check helper post_lines(VAR, nl, en, de[, second])
                                                 -> VAR.set_texts(key, {arguments})
  sizing bericht(kind, context, nl1, ..., de2[, {captions}[, focus]]) and
  check_bericht(kind, subject, line1[, line2[, {captions}[, focus]]])
                                                 -> services::catalogue_message(key, {arguments}, context
                                                    [, kind, focus when chosen in code])
  check_melding(kind, c, line1[, line2])         -> services::toon_bericht(key, {arguments}, c.subject())
  a braced CheckText line {nl, en, de[, fr, es, it]} inside a function, or passed where a
  sizing function takes a CheckText               -> check_text(key, {arguments})

A text is a sum of string literals and expressions; each distinct expression becomes a numbered
placeholder. A call is left alone, and listed, when an expression holds a string literal of its
own (a text chosen by a condition), when the languages do not use the same expressions, when a
placeholder would run into a digit, or when the language number or kind is not a constant.

Old text tables a merge brings back (value_texts.tsv, result_texts.tsv, words.tsv,
button_texts.tsv) are folded into the catalogue and removed.

Usage: devtools/move_messages_to_catalogue.py [--dry-run] [--report] [--prune] [repo root]
  --dry-run  change nothing, list what would stay inline
  --report   list what stays inline (convert it by hand)
  --prune    also drop message rows this script made that no source names any more
"""
import os
import re
import sys

LANGS = ["nl", "en", "de", "fr", "es", "l6"]
HEADER = "key\tkind\tbox\tfocus\t" + "\t".join(LANGS)
BOXES = {1: "info", 2: "warning", 3: "error", 4: "question", 5: "tip", 6: "action", 51: "tipday"}
KIND_NAMES = {
    "soort_info": 1, "soort_waarschuwing": 2, "soort_fout": 3, "soort_vraag": 4, "soort_tip": 5,
    "soort_actie": 6, "soort_tip_van_de_dag": 51, "kind_information": 1, "kind_warning": 2,
    "kind_error": 3,
}
# Files that define the inline calls themselves.
SKIP_FILES = {"src/engineering/engine_message.cpp", "src/engineering/engine_message.h",
              "src/sizing/questions_support.cpp", "src/sizing/questions_support.h",
              "src/sizing/check_pass.cpp", "src/sizing/check_pass_context.h",
              "src/services/boodschap.cpp", "src/services/boodschap.h",
              "src/services/catalogue.cpp", "src/services/catalogue.h"}


class Skip(Exception):
    def __init__(self, why, end=None):
        super().__init__(why)
        self.end = end   # where scanning goes on; None = just after the call's name


class Quiet(Skip):
    """Nothing to convert here, and nothing to report."""


# ---------------------------------------------------------------- scanning C++ text

def skip_string(src, i):
    """i at an opening quote (possibly after a prefix); returns the index after the literal."""
    if src[i] == 'R' and src[i + 1] == '"':
        m = re.compile(r'R"([^(]*)\(').match(src, i)
        end = src.index(")" + m.group(1) + '"', m.end())
        return end + len(m.group(1)) + 2
    q = src[i]
    i += 1
    while src[i] != q:
        i += 2 if src[i] == "\\" else 1
    return i + 1


def find_close(src, i):
    """i just after an opening bracket; returns the index of its matching close bracket."""
    depth = 1
    while True:
        c = src[i]
        if c in "\"'":
            i = skip_string(src, i)
            continue
        if src.startswith("//", i):
            i = src.index("\n", i)
            continue
        if src.startswith("/*", i):
            i = src.index("*/", i) + 2
            continue
        if c in "([{":
            depth += 1
        elif c in ")]}":
            depth -= 1
            if depth == 0:
                return i
        i += 1


def split_top(text, sep):
    """Splits at top-level occurrences of the one-character separator."""
    parts, depth, start, i = [], 0, 0, 0
    while i < len(text):
        c = text[i]
        if c in "\"'":
            i = skip_string(text, i)
            continue
        if text.startswith("//", i):
            i = text.index("\n", i)
            continue
        if c in "([{":
            depth += 1
        elif c in ")]}":
            depth -= 1
        elif c == sep and depth == 0:
            # "++" and "+=" never stand in a message argument; a unary plus is not expected.
            parts.append(text[start:i])
            start = i + 1
        i += 1
    parts.append(text[start:])
    return parts


def strip_comments(text):
    out, i = [], 0
    while i < len(text):
        c = text[i]
        if c in "\"'":
            j = skip_string(text, i)
            out.append(text[i:j])
            i = j
        elif text.startswith("//", i):
            i = text.index("\n", i) if "\n" in text[i:] else len(text)
        elif text.startswith("/*", i):
            i = text.index("*/", i) + 2
        else:
            out.append(c)
            i += 1
    return "".join(out)


ESCAPES = {"n": "\n", "t": "\t", "r": "\r", "\\": "\\", '"': '"', "'": "'", "?": "?", "0": "\0"}


def decode_literal(body):
    out, i = [], 0
    raw = bytearray()

    def flush():
        if raw:
            out.append(raw.decode("utf-8"))
            raw.clear()

    while i < len(body):
        c = body[i]
        if c != "\\":
            raw.extend(c.encode("utf-8"))
            i += 1
            continue
        e = body[i + 1]
        if e == "x":
            m = re.compile(r"[0-9a-fA-F]+").match(body, i + 2)
            raw.append(int(m.group(0), 16))
            i = m.end()
        elif e in "uU":
            n = 4 if e == "u" else 8
            flush()
            out.append(chr(int(body[i + 2:i + 2 + n], 16)))
            i += 2 + n
        elif e in ESCAPES:
            raw.extend(ESCAPES[e].encode())
            i += 2
        else:
            raise Skip("escape \\" + e)
    flush()
    return "".join(out)


LIT_WRAPPERS = ["QStringLiteral", "QString::fromUtf8", "QStringView", "QString"]
EMPTY_FORMS = {"", "{}", "QString()", "QString{}", "QStringLiteral(\"\")", "\"\"", "u\"\"_s"}


def literal_of(term):
    """The text of a term that is a string literal, or None for an expression."""
    t = term.strip()
    if t in EMPTY_FORMS:
        return ""
    ch = re.fullmatch(r"(?:QLatin1Char|QChar)\('((?:[^'\\]|\\.)+)'\)|u'((?:[^'\\]|\\.)+)'", t)
    if ch:
        body = ch.group(1) or ch.group(2)
        text = decode_literal(body)
        if t.startswith("QLatin1Char") and any(ord(c) > 127 for c in text):
            return None
        return text
    inner = t
    for w in LIT_WRAPPERS:
        if t.startswith(w + "(") and t.endswith(")") and find_close(t, len(w) + 1) == len(t) - 1:
            inner = t[len(w) + 1:-1].strip()
            break
    if t.startswith(("QLatin1String(", "QLatin1StringView(", "QString::fromLatin1(")):
        body = t[t.index("(") + 1:-1].strip()
        if all(ord(ch) < 128 for ch in body) and re.fullmatch(r'("([^"\\]|\\.)*"\s*)+', body):
            inner = body
        else:
            return None
    if inner.startswith("u") and inner.endswith("_s"):
        inner = inner[1:-2]
    if not re.fullmatch(r'("([^"\\]|\\.)*"\s*)+', inner, re.S):
        return None
    return "".join(decode_literal(m.group(1)) for m in re.finditer(r'"((?:[^"\\]|\\.)*)"', inner))


def parse_text(arg, expressions):
    """Turns one text argument into a table text with placeholders; collects expressions."""
    arg = strip_comments(arg).strip()
    if arg in EMPTY_FORMS:
        return ""
    pieces = []
    for term in split_top(arg, "+"):
        lit = literal_of(term)
        if lit is not None:
            pieces.append(("lit", lit))
            continue
        expr = " ".join(term.split())
        if not expr:
            raise Skip("empty term")
        if '"' in expr:
            raise Skip("a text chosen in code: " + expr[:60])
        if expr not in expressions:
            expressions.append(expr)
        pieces.append(("arg", expressions.index(expr) + 1))
    # One token per literal character or placeholder; a literal "%" is doubled where a digit or
    # another "%" follows it, so the table reads it back as a percent sign.
    tokens = []
    for what, value in pieces:
        if what == "lit":
            tokens.extend(("c", ch) for ch in value)
        else:
            tokens.append(("p", value))
    out = []
    for n, (what, value) in enumerate(tokens):
        nxt = tokens[n + 1] if n + 1 < len(tokens) else None
        if what == "p":
            if nxt and nxt[0] == "c" and nxt[1].isdigit():
                raise Skip("a placeholder runs into a digit")
            out.append("%" + str(value))
        elif value == "%" and nxt and (nxt[0] == "p" or nxt[1].isdigit() or nxt[1] == "%"):
            out.append("%%")
        else:
            out.append(value)
    return "".join(out)


def escape_field(text):
    if any(ch in text for ch in "\0"):
        raise Skip("a NUL character")
    return (text.replace("\\", "\\\\").replace("\t", "\\t").replace("\n", "\\n")
            .replace("\r", "\\r").replace("|", "|"))


def cell_of(fields):
    while fields and fields[-1] == "":
        fields = fields[:-1]
    return "\\|".join(escape_field(f) for f in fields)


def placeholder_set(text):
    return set(int(m.group(1)) for m in re.finditer(r"(?<!%)%([1-9][0-9]?)", text.replace("%%", "")))


# ---------------------------------------------------------------- the catalogue tables

def module_dependencies(root):
    """area -> the areas it may call, from the module table of src/CMakeLists.txt."""
    deps = {}
    with open(os.path.join(root, "src", "CMakeLists.txt"), encoding="utf-8") as f:
        for m in re.finditer(r"velmo_module\((\w+)([^)]*)\)", f.read()):
            words = m.group(2).split()
            deps[m.group(1)] = set(words[words.index("DEPENDS") + 1:]) if "DEPENDS" in words else set()
    return deps


class Catalogue:
    def __init__(self, root):
        self.root = root
        self.tables = {}   # area -> list of rows (lists of cells)
        self.by_content = {}
        self.changed = set()
        self.renamed = {}  # old key -> new key, for rows moved down to an area every user sees
        self.deps = module_dependencies(root)
        for area in sorted(os.listdir(os.path.join(root, "src"))):
            path = os.path.join(root, "src", area, "messages.tsv")
            if os.path.exists(path):
                with open(path, encoding="utf-8") as f:
                    lines = [l.rstrip("\n") for l in f if l.strip() and not l.startswith("#")]
                rows = [l.split("\t") for l in lines[1:]]
                self.tables[area] = rows
                for r in rows:
                    self.by_content.setdefault(self.content(r), r[0])

    @staticmethod
    def content(row):
        """The texts of a row: its kind and language cells, not its box and focus."""
        return "\t".join([row[1]] + list(row[4:]))

    def add(self, area, stem, row_cells):
        """row_cells: kind, box, focus, six cells; an empty box is one the caller gives. A row with
        the same texts is reused when its box and focus agree or are still open. Returns the key."""
        c = self.content([""] + list(row_cells))
        if c in self.by_content:
            key = self.by_content[c]
            owner = key.split(".")[0]
            row = next(r for r in self.tables[owner] if r[0] == key)
            fits = not row_cells[1] or (row[2], row[3]) == (row_cells[1], row_cells[2]) or not row[2]
            if fits and owner != area and owner not in self.deps.get(area, ()):
                # The caller's library cannot see the owner's table: the row moves down to an
                # area both see (the caller's own when the owner builds on it, else services).
                target = area if area in self.deps.get(owner, ()) else "services"
                self.tables[owner].remove(row)
                self.changed.add(owner)
                new_key = self.new_key(target, stem if target == area else "shared")
                self.renamed[key] = new_key
                for old, new in list(self.renamed.items()):
                    if new == key:
                        self.renamed[old] = new_key
                row[0] = new_key
                self.tables.setdefault(target, []).append(row)
                self.changed.add(target)
                self.by_content[c] = key = new_key
                owner = target
            if fits:
                if row_cells[1] and not row[2]:
                    row[2], row[3] = row_cells[1], row_cells[2]
                    self.changed.add(owner)
                return key
        key = self.new_key(area, stem)
        self.tables.setdefault(area, []).append([key] + list(row_cells))
        self.by_content.setdefault(c, key)
        self.changed.add(area)
        return key

    def new_key(self, area, stem):
        rows = self.tables.setdefault(area, [])
        prefix = "%s.%s." % (area, stem)
        used = [int(r[0][len(prefix):]) for r in rows
                if r[0].startswith(prefix) and r[0][len(prefix):].isdigit()]
        return prefix + str(max(used, default=0) + 1)

    def write(self):
        for area in sorted(self.changed):
            path = os.path.join(self.root, "src", area, "messages.tsv")
            with open(path, "w", encoding="utf-8", newline="\n") as f:
                f.write("# Messages of this area: one row per message, see services/catalogue.h.\n")
                f.write(HEADER + "\n")
                for r in self.tables[area]:
                    f.write("\t".join(r) + "\n")


def message_kind(nl_captions):
    caps = [c for c in nl_captions]
    norm = [re.sub("&", "", c).strip().upper() for c in caps]
    if len(norm) > 1 and norm[1] == "NIET MEER TONEN":
        return "notice"
    if any(norm[1:]) or (norm and norm[0] not in ("", "OK", "OKE")):
        return "question"
    return "message"


def build_row(lines, captions, box=""):
    """lines[lang] = [l1, l2]; captions[lang] = [c1, c2, c3] (table texts). Checks placeholders."""
    cells, sets = [], []
    for lang in range(6):
        fields = list(lines[lang]) + list(captions[lang])
        cells.append(cell_of(fields))
        if any(fields):
            sets.append(set().union(*(placeholder_set(f) for f in fields)))
    if sets and any(s != sets[0] for s in sets):
        raise Skip("the languages do not use the same expressions")
    if not any(lines[0]) and not any(captions[0]):
        raise Skip("no Dutch text")
    for lang in range(1, 3):
        for f in range(2):
            if lines[0][f] and not lines[lang][f]:
                raise Skip("a line lacks %s" % LANGS[lang])
    return [message_kind(captions[0]), box, ""] + cells


def arg_list(expressions):
    return "{" + ", ".join(expressions) + "}"


def key_call(function, key, exprs, context=""):
    """function(key[, {arguments}[, context]]), leaving out what is the default."""
    parts = [key_literal(key)]
    context = context.strip()
    if context in ("QString()", "QString{}", "{}"):
        context = ""
    if exprs or context:
        parts.append(arg_list(exprs))
    if context:
        parts.append(context)
    return "%s(%s)" % (function, ", ".join(parts))


def key_literal(key):
    return 'QStringLiteral("%s")' % key


# ---------------------------------------------------------------- the three shapes

CALL_BERICHT = re.compile(r"(?<![\w:])((?:sizing::)?)bericht\s*\(")
CALL_CHECK_BERICHT = re.compile(r"(?<![\w:])((?:sizing::)?)check_bericht\s*\(")
CALL_CHECK_MELDING = re.compile(r"(?<![\w:])((?:sizing::)?)check_melding\s*\(")
CHECK_TEXT_PARAMETERS = {}
PARTLY = []  # lines left in a call whose other lines were converted
KEY_LITERAL = re.compile(r'QStringLiteral\("[a-z_]+\.[\w.]+"\)')
CALL_TEXTS3 = re.compile(r"\b((?:velmo::)?(?:engineering::)?)texts3\s*\(")
CALL_NL_EN_DE = re.compile(r"\b((?:velmo::)?(?:services::)?)boodschap_nl_en_de\s*\(")
SET_CALL = re.compile(r"(\w+)\s*\.\s*set_(lines|captions)\s*\(")
# The post-check helper that sets one line in Dutch, English and German and a shared second one.
POST_LINES = re.compile(r"(?<![\w:.])post_lines\s*\(\s*(\w+)\s*,")


def convert_texts3(src, m, cat, area, stem):
    close = find_close(src, m.end())
    args = split_top(src[m.end():close], ",")
    if len(args) != 6:
        raise Skip("not six texts")
    exprs = []
    texts = [parse_text(a, exprs) for a in args]
    lines = [[texts[0], texts[1]], [texts[2], texts[3]], [texts[4], texts[5]]] + [["", ""]] * 3
    key = cat.add(area, stem, build_row(lines, [["", "", ""]] * 6))
    prefix = m.group(1) if m.group(1).endswith("engineering::") else "engineering::"
    call = key_call(prefix + "bericht_teksten", key, exprs)
    return m.start(), close + 1, call


def constant_name(expr):
    """The name of a plain (qualified) constant, else the expression as it stands."""
    m = re.fullmatch(r"\s*(?:\w+::)*(\w+)\s*", expr)
    return m.group(1) if m else expr.strip()


def kind_number(expr):
    e = constant_name(expr)
    if e in KIND_NAMES:
        return KIND_NAMES[e]
    if e.isdigit() and int(e) in BOXES:
        return int(e)
    raise Skip("kind is not a constant: " + expr.strip())


def convert_nl_en_de(src, m, cat, area, stem):
    close = find_close(src, m.end())
    args = split_top(src[m.end():close], ",")
    if len(args) != 7:
        raise Skip("not seven arguments")
    box = BOXES[kind_number(args[0])]
    exprs = []
    texts = [parse_text(a, exprs) for a in args[1:]]
    lines = [[texts[0], texts[1]], [texts[2], texts[3]], [texts[4], texts[5]]] + [["", ""]] * 3
    row = build_row(lines, [["", "", ""]] * 6, box)
    row[2] = "1"
    key = cat.add(area, stem, row)
    call = key_call("services::toon_bericht", key, exprs)
    return m.start(), close + 1, call


def caption_list(arg):
    """The Dutch captions of a braced list of literals."""
    a = strip_comments(arg).strip()
    if not (a.startswith("{") and a.endswith("}")):
        raise Skip("captions are not a list of texts: " + a[:40])
    captions = []
    for item in split_top(a[1:-1], ","):
        if not item.strip():
            continue
        lit = literal_of(item)
        if lit is None:
            raise Skip("a caption chosen in code: " + item.strip()[:40])
        captions.append(re.sub(r"%(?=[0-9%])", "%%", lit))
    if len(captions) > 3:
        raise Skip("more than three captions")
    return captions + [""] * (3 - len(captions))


def focus_number(arg):
    a = constant_name(arg)
    named = {"knop_1": 1, "knop_2": 2, "knop_3": 3}
    if a in named:
        return named[a]
    if a.isdigit() and int(a) <= 3:
        return int(a)
    raise Skip("focus is not a constant: " + arg.strip())


def message_row(box, lines, nl_captions, focus, cat, area, stem):
    """box and focus None: the caller gives them."""
    captions = [nl_captions] + [["", "", ""]] * 5
    row = build_row(lines, captions, BOXES[box] if box else "")
    row[2] = str(focus) if box else ""
    return cat.add(area, stem, row)


def kind_and_focus(kind_arg, focus_arg):
    """The constant kind and focus for the table, or None, None with the expressions the call
    passes on when either is chosen in code."""
    try:
        return kind_number(kind_arg), focus_number(focus_arg) if focus_arg is not None else 1, None
    except Skip:
        return None, None, (kind_arg.strip(), (focus_arg or "1").strip())


def message_call(key, exprs, context, given):
    if not given:
        return key_call("services::catalogue_message", key, exprs, context)
    context = context.strip()
    return "services::catalogue_message(%s, %s, %s, %s, %s)" % (
        key_literal(key), arg_list(exprs), context if context not in ("{}",) else "QString()", given[0], given[1])


def helper_message(src, m, cat, area, stem, fewest, most, lines_of, captions_at):
    """A sizing helper call: kind, context, texts, then optional {captions} and focus."""
    close = find_close(src, m.end())
    args = split_top(src[m.end():close], ",")
    if not fewest <= len(args) <= most:
        raise Skip("not the %d to %d arguments of the helper" % (fewest, most))
    box, focus, given = kind_and_focus(args[0], args[captions_at + 1] if len(args) > captions_at + 1 else None)
    exprs = []
    lines = lines_of(args, exprs)
    nl_captions = caption_list(args[captions_at]) if len(args) > captions_at else ["", "", ""]
    key = message_row(box, lines, nl_captions, focus, cat, area, stem)
    return m.start(), close + 1, message_call(key, exprs, args[1], given)


def bericht_lines(args, exprs):
    texts = [parse_text(a, exprs) for a in args[2:8]]
    return [[texts[0], texts[1]], [texts[2], texts[3]], [texts[4], texts[5]]] + [["", ""]] * 3


def convert_bericht(src, m, cat, area, stem):
    """bericht(kind, context, nl1, nl2, en1, en2, de1, de2[, {captions}[, focus]])"""
    return helper_message(src, m, cat, area, stem, 8, 10, bericht_lines, 8)


def check_text(arg, exprs):
    """A CheckText given as {nl, en, de[, fr, es, it]}: its six texts."""
    a = strip_comments(arg).strip()
    for prefix in ("CheckText", "sizing::CheckText"):
        if a.startswith(prefix):
            a = a[len(prefix):].strip()
    if not (a[:1] in "{(" and a[-1:] in "})"):
        raise Skip("a line that is not a list of texts: " + a[:40])
    parts = split_top(a[1:-1], ",")
    if not 3 <= len(parts) <= 6:
        raise Skip("a line of %d texts" % len(parts))
    return [parse_text(p, exprs) for p in parts] + [""] * (6 - len(parts))


def check_lines(args, exprs):
    line1 = check_text(args[0], exprs)
    line2 = check_text(args[1], exprs) if len(args) > 1 and args[1].strip() not in ("{}", "") else [""] * 6
    return [[line1[lang], line2[lang]] for lang in range(6)]


def convert_check_bericht(src, m, cat, area, stem):
    """check_bericht(kind, subject, line1[, line2[, {captions}[, focus]]])"""
    return helper_message(src, m, cat, area, stem, 3, 6, lambda args, exprs: check_lines(args[2:4], exprs), 4)


def convert_check_melding(src, m, cat, area, stem):
    """check_melding(kind, context, line1[, line2])"""
    close = find_close(src, m.end())
    args = split_top(src[m.end():close], ",")
    if not 3 <= len(args) <= 4:
        raise Skip("not the three or four arguments of a check notice")
    box = kind_number(args[0])
    exprs = []
    lines = check_lines(args[2:4], exprs)
    key = message_row(box, lines, ["", "", ""], 1, cat, area, stem)
    context = args[1].strip()
    if not re.fullmatch(r"[\w.>-]+", context):
        context = "(" + context + ")"
    return m.start(), close + 1, key_call("services::toon_bericht", key, exprs, context + ".subject()")


def text_row(six, cat, area, stem):
    """A row of kind text from one line in six languages (table texts)."""
    sets = [placeholder_set(t) for t in six if t]
    if sets and any(x != sets[0] for x in sets):
        raise Skip("the languages do not use the same expressions")
    for lang in range(3):
        if not six[lang]:
            raise Skip("a line lacks %s" % LANGS[lang])
    return cat.add(area, stem, ["text", "", ""] + [cell_of([t]) for t in six])


def check_text_call(braced, cat, area, stem):
    """{nl, en, de[, fr, es, it]} -> check_text(key, {arguments})"""
    exprs = []
    if braced.strip() == "{}":
        raise Quiet("an empty line")
    six = check_text(braced, exprs)
    return key_call("check_text", text_row(six, cat, area, stem), exprs)


CHECK_TEXT_DECL = re.compile(r"\bCheckText\s*(\w+\s*)?(=\s*)?\{")


def convert_check_text_decl(src, m, cat, area, stem):
    """CheckText name{...}, CheckText name = {...} and CheckText{...}"""
    open_brace = m.end() - 1
    close = find_close(src, m.end())
    line_start = src.rfind("\n", 0, m.start()) + 1
    if m.group(1) and not src[line_start:m.start()].startswith((" ", "\t")):
        # Built while the program starts, perhaps before the tables are there: make it a function.
        raise Skip("a line kept at namespace scope", close + 1)
    call = check_text_call(src[open_brace:close + 1], cat, area, stem)
    if m.group(1):   # a declaration: its initialiser becomes the call
        return open_brace if m.group(2) else m.start(1) + len(m.group(1).rstrip()), close + 1, (
            call if m.group(2) else " = " + call)
    return m.start(), close + 1, call


def check_text_parameters(root):
    """name -> positions of its `const CheckText &` parameters, from the sizing sources."""
    found = {}
    for name in sorted(os.listdir(os.path.join(root, "src", "sizing"))):
        if not name.endswith((".cpp", ".h")):
            continue
        with open(os.path.join(root, "src", "sizing", name), encoding="utf-8") as f:
            src = f.read()
        for m in re.finditer(r"\b(\w+)\s*\(([^;{)]*CheckText\s*&[^;{)]*)\)", src):
            params = split_top(m.group(2), ",")
            positions = {i for i, p in enumerate(params) if re.search(r"\bCheckText\s*&", p)}
            if positions and m.group(1) not in ("check_text",):
                found.setdefault(m.group(1), set()).update(positions)
    return found


def convert_check_text_arguments(src, m, cat, area, stem, positions):
    """Braced lines passed where a function takes a CheckText."""
    close = find_close(src, m.end())
    args = split_top(src[m.end():close], ",")
    offset = m.end()
    pieces = []
    for i, a in enumerate(args):
        pieces.append((offset, offset + len(a), a))
        offset += len(a) + 1
    changed = False
    original = src
    for i in sorted(positions, reverse=True):
        if i >= len(pieces):
            continue
        a_start, a_end, a = pieces[i]
        stripped = strip_comments(a).strip()
        if not (stripped.startswith("{") and stripped.endswith("}")) or stripped == "{}":
            continue
        lead = len(a) - len(a.lstrip())
        trail = len(a) - len(a.rstrip())
        try:
            call = check_text_call(a.strip(), cat, area, stem)
        except Quiet:
            continue
        except Skip as why:
            if not changed and i == min(positions):
                raise
            PARTLY.append("line %d of a call at offset %d: %s" % (i, m.start(), why))
            continue
        src = src[:a_start + lead] + call + src[a_end - trail:]
        changed = True
    if not changed:
        raise Quiet("no braced line", m.end())
    new_close = find_close(src, m.end())
    return m.start(), close + 1, src[m.start():new_close + 1]


def statement_end(src, i):
    """From the end of a call, the index after the ';' that closes the statement, or None."""
    j = i
    while j < len(src) and src[j] in " \t\n":
        j += 1
    return j + 1 if j < len(src) and src[j] == ";" else None


CHAIN_CALL = re.compile(r"\.\s*set_(lines|captions)\s*\(")


def skip_space(src, k):
    while k < len(src) and src[k] in " \t\n":
        k += 1
    return k


def convert_set_run(src, m, cat, area, stem):
    """A run of set_lines/set_captions statements on one record, each a call or a chain of them."""
    var = m.group(1)
    calls = []   # (what, args)
    start = end = m.start()
    pos = m.start()
    while True:
        pm = POST_LINES.match(src, pos)
        if pm and pm.group(1) == var:
            # post_lines(m, nl, en, de[, second]): the three languages, one second line for all
            close = find_close(src, src.index("(", pm.start()) + 1)
            args = split_top(src[src.index("(", pm.start()) + 1:close], ",")
            if not 4 <= len(args) <= 5:
                break
            second = args[4] if len(args) > 4 else ""
            statement = [("lines", [str(lang), args[1 + lang], second]) for lang in range(3)]
            after = close + 1
            se = statement_end(src, after)
            if se is None:
                break
            calls += statement
            end = se
            pos = skip_space(src, end)
            continue
        mm = SET_CALL.match(src, pos)
        if not mm or mm.group(1) != var:
            break
        close = find_close(src, mm.end())
        statement = [(mm.group(2), split_top(src[mm.end():close], ","))]
        after = close + 1
        while True:
            cm = CHAIN_CALL.match(src, skip_space(src, after))
            if not cm:
                break
            close = find_close(src, cm.end())
            statement.append((cm.group(1), split_top(src[cm.end():close], ",")))
            after = close + 1
        se = statement_end(src, after)
        if se is None:
            break  # used inside an expression: the run ends before this statement
        calls += statement
        end = se
        pos = skip_space(src, end)
    if end == start:
        raise Skip("a set call inside an expression")
    try:
        return start, end, set_texts_call(var, calls, cat, area, stem)
    except Skip as why:
        raise Skip(str(why), end)


def set_texts_call(var, calls, cat, area, stem):
    exprs = []
    lines = [["", ""] for _ in range(6)]
    captions = [["", "", ""] for _ in range(6)]
    for what, args in calls:
        lang = args[0].strip()
        if not lang.isdigit() or int(lang) > 5:
            raise Skip("language is not a constant 0..5: " + lang)
        texts = [parse_text(a, exprs) for a in args[1:]]
        n = 2 if what == "lines" else 3
        if len(texts) > n:
            raise Skip("too many texts")
        texts += [""] * (n - len(texts))
        (lines if what == "lines" else captions)[int(lang)] = texts
    if not any(any(l) for l in lines):
        raise Skip("captions only")
    key = cat.add(area, stem, build_row(lines, captions))
    return key_call(var + ".set_texts", key, exprs) + ";"


# ---------------------------------------------------------------- driving

def add_include(src, header):
    line = '#include "%s"' % header
    if line in src:
        return src
    includes = list(re.finditer(r'^#include "[^"]+"\n', src, re.M))
    if not includes:
        return line + "\n" + src
    # Keep the own header first; put ours among the others in order.
    for inc in includes[1:]:
        if inc.group(0) > line + "\n":
            return src[:inc.start()] + line + "\n" + src[inc.start():]
    last = includes[-1]
    return src[:last.end()] + line + "\n" + src[last.end():]


def in_comment_or_string(src, i):
    line_start = src.rfind("\n", 0, i) + 1
    before = src[line_start:i]
    return "//" in before or before.count('"') % 2 == 1


def convert_file(root, rel, cat, skipped):
    path = os.path.join(root, rel)
    with open(path, encoding="utf-8") as f:
        src = f.read()
    area = rel.split("/")[1]
    stem = os.path.splitext(os.path.basename(rel))[0]
    original = src
    needs_include = False
    shapes = [(CALL_TEXTS3, convert_texts3), (CALL_NL_EN_DE, convert_nl_en_de),
              (SET_CALL, convert_set_run), (CALL_BERICHT, convert_bericht),
              (CALL_CHECK_BERICHT, convert_check_bericht), (CALL_CHECK_MELDING, convert_check_melding)]
    if area == "sizing":
        shapes.insert(2, (POST_LINES, convert_set_run))
        # What is left of the check messages: their lines, one text row each.
        for name, positions in sorted(CHECK_TEXT_PARAMETERS.items()):
            shapes.append((re.compile(r"(?<![\w:.>])()%s\s*\(" % name),
                           lambda src, m, cat, area, stem, p=positions:
                           convert_check_text_arguments(src, m, cat, area, stem, p)))
        shapes.append((CHECK_TEXT_DECL, convert_check_text_decl))
    for pattern, convert in shapes:
        if convert in (convert_bericht, convert_check_bericht, convert_check_melding) and area != "sizing":
            continue  # the calculation's own message helpers
        pos = 0
        while True:
            m = pattern.search(src, pos)
            if not m:
                break
            if in_comment_or_string(src, m.start()):
                pos = m.end()
                continue
            if pattern is CALL_NL_EN_DE and re.search(r"\bint\s*$", src[max(0, m.start() - 20):m.start()]):
                pos = m.end()
                continue
            PARTLY.clear()
            try:
                written = KEY_LITERAL.sub("", strip_comments(src[m.end():find_close(src, m.end())]))
                if '"' not in written:
                    raise Quiet("no text written here")
                start, end, call = convert(src, m, cat, area, stem)
            except Skip as why:
                line = src.count("\n", 0, m.start()) + 1
                if not isinstance(why, Quiet):
                    skipped.append("%s:%d: %s" % (rel, line, " ".join(str(why).split())))
                skipped.extend("%s:%d: %s" % (rel, line, note.split(": ", 1)[1]) for note in PARTLY)
                pos = why.end if why.end else m.end()
                continue
            except (ValueError, IndexError, UnicodeDecodeError) as why:
                line = src.count("\n", 0, m.start()) + 1
                skipped.append("%s:%d: not understood (%s)" % (rel, line, why))
                pos = m.end()
                continue
            line_start = src.rfind("\n", 0, start) + 1
            before = src[line_start:start]
            line_end = src.find("\n", start)
            after_len = len(src[end:line_end if line_end >= 0 else len(src)]) if src.find("\n", end) != -1 else 0
            if before.strip() and "\n" not in call and len(before) + len(call) + after_len > 120:
                # the call on a line of its own, one step deeper than the line it stood in
                indent = re.match(r"[ \t]*", before).group(0) + "    "
                src = src[:start].rstrip(" ") + "\n" + indent + src[start:]
                start += len(indent) + 1 - (len(before) - len(before.rstrip(" ")))
                end += len(indent) + 1 - (len(before) - len(before.rstrip(" ")))
            for note in PARTLY:
                skipped.append("%s:%d: %s" % (rel, src.count("\n", 0, m.start()) + 1, note.split(": ", 1)[1]))
            PARTLY.clear()
            src = src[:start] + call + src[end:]
            pos = start + len(call)
            if convert is not convert_texts3:
                needs_include = True
    if src != original:
        if not CALL_TEXTS3.search(src):
            src = re.sub(r"^[ \t]*using engineering::texts3;\n", "", src, flags=re.M)
        if needs_include:
            src = add_include(src, "services/catalogue.h")
        return src
    return None


# Text tables of the old form (key, then a column per language) that the catalogue replaced; a
# merge may bring one back with rows another branch added. Their rows become catalogue rows.
OLD_TABLES = [("src/engineering/value_texts.tsv", "engineering.value.", 6, "src/engineering/value_texts.qrc"),
              ("src/zuded/result_texts.tsv", "zuded.result.", 6, "src/zuded/zuded_result_texts.qrc"),
              ("src/services/words.tsv", "services.word.", 6, None),
              ("src/services/button_texts.tsv", "services.button.", 3, None)]
FOLDED_KEYS = {"services.word.nee_naar_tekst": None}  # one word under two keys: the other one stays


def text_cell(text, language):
    if text == "" and language < 3:
        return "\\-"
    return re.sub(r"%(?=[0-9%])", "%%", text.replace("\\", "\\\\").replace("\t", "\\t").replace("\n", "\\n"))


def fold_old_tables(root, cat, dry, notes):
    for path, prefix, columns, qrc in OLD_TABLES:
        full = os.path.join(root, path)
        if not os.path.exists(full):
            continue
        area = prefix.split(".")[0]
        rows = cat.tables.setdefault(area, [])
        by_key = {r[0]: r for r in rows}
        landinfo = {}
        with open(full, encoding="utf-8") as f:
            for line in f:
                line = line.rstrip("\n")
                if not line or line.startswith("#"):
                    continue
                cells = (line.split("\t") + [""] * (1 + columns))[:1 + columns]
                key = prefix + cells[0]
                if key in FOLDED_KEYS:
                    continue
                if re.fullmatch(r"engineering\.value\.landinfo\.([0-9]+|regels)", key):
                    landinfo[key.rsplit(".", 1)[1]] = cells[1:]
                    continue
                row = [key, "text", "", ""] + [text_cell(t, i) for i, t in enumerate(cells[1:])]
                row += [""] * (10 - len(row))
                if key in by_key:
                    by_key[key][:] = row
                else:
                    rows.append(row)
                    by_key[key] = row
        if landinfo.get("regels"):
            # The country information: one text of many lines.
            count = int(landinfo["regels"][0] or 0)
            lines = [landinfo.get(str(n), [""] * columns) for n in range(1, count + 1)]
            row = ["engineering.value.landinfo", "text", "", ""] + [
                "\\n".join(l[lang] for l in lines) if any(l[lang] for l in lines) else ""
                for lang in range(columns)]
            if "engineering.value.landinfo" in by_key:
                by_key["engineering.value.landinfo"][:] = row
            else:
                rows.append(row)
        cat.changed.add(area)
        notes.append("folded %s into the %s table" % (path, area))
        if not dry:
            os.remove(full)
            if qrc and os.path.exists(os.path.join(root, qrc)):
                os.remove(os.path.join(root, qrc))
            services_qrc = os.path.join(root, "src/services/services.qrc")
            if path.startswith("src/services/") and os.path.exists(services_qrc):
                with open(services_qrc, encoding="utf-8") as f:
                    text = f.read()
                with open(services_qrc, "w", encoding="utf-8") as f:
                    f.write(text.replace("    <file>%s</file>\n" % os.path.basename(path), ""))


def main(argv):
    dry = "--dry-run" in argv
    prune = "--prune" in argv
    report = "--report" in argv
    rest = [a for a in argv if not a.startswith("--")]
    root = os.path.abspath(rest[0] if rest else os.path.join(os.path.dirname(__file__), ".."))
    cat = Catalogue(root)
    CHECK_TEXT_PARAMETERS.update(check_text_parameters(root))
    notes = []
    fold_old_tables(root, cat, dry, notes)
    for note in notes:
        print(note)
    skipped, changed = [], []
    for dirpath, _, files in sorted(os.walk(os.path.join(root, "src"))):
        for name in sorted(files):
            if not name.endswith((".cpp", ".h")):
                continue
            rel = os.path.relpath(os.path.join(dirpath, name), root).replace(os.sep, "/")
            if rel in SKIP_FILES:
                continue
            new = convert_file(root, rel, cat, skipped)
            if new is not None:
                changed.append(rel)
                if not dry:
                    with open(os.path.join(root, rel), "w", encoding="utf-8", newline="\n") as f:
                        f.write(new)
    if cat.renamed:
        # Rows that moved to another area: their keys change wherever the code names them.
        pattern = re.compile(r'"(%s)"' % "|".join(re.escape(k) for k in cat.renamed))
        for dirpath, _, files in sorted(os.walk(os.path.join(root, "src"))):
            for name in sorted(files):
                if not name.endswith((".cpp", ".h")):
                    continue
                path = os.path.join(dirpath, name)
                with open(path, encoding="utf-8") as f:
                    src = f.read()
                new = pattern.sub(lambda m: '"%s"' % cat.renamed[m.group(1)], src)
                if new != src and not dry:
                    with open(path, "w", encoding="utf-8", newline="\n") as f:
                        f.write(new)
    if prune:
        # Rows the script made (area.file.number) that no source names any more, as after a merge
        # that took a message back inline: they go, so no stale text stays behind.
        named = set()
        for dirpath, _, files in os.walk(os.path.join(root, "src")):
            for name in files:
                if name.endswith((".cpp", ".h")):
                    with open(os.path.join(dirpath, name), encoding="utf-8") as f:
                        named.update(re.findall(r'"([a-z_]+\.[A-Za-z0-9_]+\.[0-9]+)"', f.read()))
        for area, rows in cat.tables.items():
            for r in list(rows):
                if re.fullmatch(r"[a-z_]+\.[A-Za-z0-9_]+\.[0-9]+", r[0]) and r[0] not in named:
                    rows.remove(r)
                    cat.changed.add(area)
                    print("pruned " + r[0])
    if not dry:
        cat.write()
    print("converted in %d files; tables changed: %s" % (len(changed), ", ".join(sorted(cat.changed)) or "none"))
    twins = {}
    for rows in cat.tables.values():
        for r in rows:
            twins.setdefault(Catalogue.content(r), []).append(r[0])
    for keys in twins.values():
        if len(keys) > 1:
            skipped.append("same texts with another box or focus, join by hand: " + ", ".join(keys))
    print("left inline (convert by hand): %d" % len(skipped))
    if report or dry:
        for s in skipped:
            print("  " + s)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
