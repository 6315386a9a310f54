#!/usr/bin/env python3
"""File-local names that two sources of one unity batch could not both define.

The sanitizer tree compiles the .cpp files of a library or test executable in batches of
several files. What a .cpp file defines at namespace scope for itself alone (anything in an
anonymous namespace, a `static` function or variable, a const variable, a type, the enumerators
of an unscoped enumeration) is private to that file, but the files of a batch form one unit: two
such definitions of one name in one namespace fail with "redefinition" as soon as a change of the
batch boundaries puts the two files together. This check finds them whatever the batches are today.

Usage: check_file_local_names.py GROUPS_FILE
  GROUPS_FILE: one line per target, "<target><TAB><source>;<source>;...", written by the
  configure step (tests/CMakeLists.txt), so the groups are the build's own.

A name is keyed by its named enclosing namespaces (the compiler merges the anonymous ones of a
unit), its kind and, for a function, its parameter types: overloads are allowed, as the
compiler allows them. Macro calls (names in capitals, such as TEST_F) define nothing of ours.
The reading is a light one (comments, literals and preprocessor lines removed, braces
matched), not a compiler's; a construct it cannot read is skipped rather than reported.
"""
import re
import sys

# The things that are no code: comments, raw and plain string literals, character literals and
# preprocessor lines (each starts with one of the characters of the lookahead, which keeps the
# search fast).
NOISE = re.compile(r"""
    (?=[/R"'\#])
    (?:
      (?P<line_comment>//[^\n]*)
    | (?P<block_comment>/\*.*?\*/)
    | (?P<raw>R"(?P<delim>[^(\s"]*)\(.*?\)(?P=delim)")
    | (?P<string>"(?:\\.|[^"\\\n])*")
    | (?P<char>'(?:\\.|[^'\\\n])*')
    | (?P<preprocessor>(?<![^\n])\#(?:\\\n|[^\n])*)
    )
""", re.X | re.S)
DIGIT_SEPARATOR = re.compile(r"(?<=[0-9])'(?=[0-9A-Fa-f])")

TOKEN = re.compile(r"[A-Za-z_]\w*|::|->|\.\.\.|\S")
BRACE = re.compile(r"[{}]")
IDENT = re.compile(r"[A-Za-z_]\w*")
MACRO = re.compile(r"[A-Z][A-Z0-9_]*")

BUILTIN = {"void", "bool", "char", "char8_t", "char16_t", "char32_t", "wchar_t", "short", "int",
           "long", "signed", "unsigned", "float", "double", "auto", "const", "volatile"}
SPECIFIERS = {"static", "inline", "constexpr", "constinit", "consteval", "extern", "thread_local",
              "const", "volatile", "mutable", "typedef", "explicit", "virtual", "friend"}
TYPE_KEYS = {"class", "struct", "union", "enum"}
AFTER_PARAMETERS = {"const", "noexcept", "override", "final", "&", "&&", "->", "throw", "requires",
                    "volatile"}


def without_noise(text):
    """Comments, literals and preprocessor lines blanked; line breaks kept for the line numbers."""
    def blank(m):
        kept = "\n" * m.group().count("\n")
        return ("0" if m.lastgroup in ("string", "raw", "char") else " ") + kept
    return NOISE.sub(blank, DIGIT_SEPARATOR.sub("", text))


def closing(toks, i):
    """The index after the bracket group that opens at toks[i]."""
    pairs = {"(": ")", "[": "]", "{": "}"}
    opening, close = toks[i], pairs[toks[i]]
    depth = 0
    for k in range(i, len(toks)):
        if toks[k] == opening:
            depth += 1
        elif toks[k] == close:
            depth -= 1
            if depth == 0:
                return k + 1
    return len(toks)


def after_template_head(stmt):
    """The statement after `template <...>` heads and leading attributes."""
    i = 0
    while True:
        if i + 1 < len(stmt) and stmt[i] == "template" and stmt[i + 1] == "<":
            depth = 0
            for k in range(i + 1, len(stmt)):
                depth += {"<": 1, ">": -1}.get(stmt[k], 0)
                if depth == 0:
                    i = k + 1
                    break
            else:
                return []
        elif i + 1 < len(stmt) and stmt[i] == "[" and stmt[i + 1] == "[":
            i = closing(stmt, i)
        else:
            return stmt[i:]


def first_top_level(stmt, wanted):
    """The index of the first of `wanted` outside brackets, or None."""
    k = 0
    while k < len(stmt):
        if stmt[k] in wanted:
            return k
        if stmt[k] in ("(", "[", "{"):
            k = closing(stmt, k)
        else:
            k += 1
    return None


def parameter_types(params):
    """A parameter list's types: the parameter names and default arguments left out."""
    types = []
    current = []
    k = 0
    while k <= len(params):
        value = params[k] if k < len(params) else ","
        if value in ("(", "[", "{"):
            end = closing(params, k)
            current.extend(params[k:end])
            k = end
            continue
        if value == "<":
            depth = 0
            while k < len(params):
                depth += {"<": 1, ">": -1}.get(params[k], 0)
                current.append(params[k])
                k += 1
                if depth == 0:
                    break
            continue
        if value == ",":
            if "=" in current:
                current = current[:current.index("=")]
            if (len(current) > 1 and IDENT.fullmatch(current[-1]) and current[-1] not in BUILTIN
                    and current[-2] not in ("::", "struct", "class", "enum")):
                current = current[:-1]
            if current and current != ["void"]:
                types.append(" ".join(current))
            current = []
        else:
            current.append(value)
        k += 1
    return ",".join(types)


class Definitions:
    """The file-local definitions of one .cpp file: key → line."""

    def __init__(self, text):
        self.names = {}
        self.text = without_noise(text)
        # Where each { is closed: a body or initialiser is skipped in one step, so only the
        # text at namespace scope is read token by token.
        self.closes = {}
        opened = []
        for m in BRACE.finditer(self.text):
            if m.group() == "{":
                opened.append(m.start())
            elif opened:
                self.closes[opened.pop()] = m.start()
        self._read()

    def _add(self, namespace, kind, name, position, detail=""):
        if MACRO.fullmatch(name):
            return
        key = ("::".join(namespace), kind, name, detail)
        if key not in self.names:
            self.names[key] = self.text.count("\n", 0, position) + 1

    def _statement(self, stmt, places, namespace, anonymous, body):
        """A declaration at namespace scope; `body`: it ends in the body of a function or type."""
        offset = len(stmt)
        stmt = after_template_head(stmt)
        offset -= len(stmt)
        places = places[offset:]
        if not stmt or stmt[0] in ("using", "static_assert", "namespace", "friend", "asm", "typedef"):
            return
        specs = set()
        i = 0
        while i < len(stmt) and stmt[i] in SPECIFIERS:
            specs.add(stmt[i])
            i += 1
        if "extern" in specs:
            return
        local = anonymous or "static" in specs
        if i < len(stmt) and stmt[i] in TYPE_KEYS:
            j = i + 1
            while j < len(stmt) and stmt[j] in ("class", "struct"):
                j += 1
            if body and j < len(stmt) and IDENT.fullmatch(stmt[j]) and stmt[j + 1:j + 2] != ["<"]:
                self._add(namespace, "type", stmt[j], places[j])
            return
        paren = first_top_level(stmt, ("(",))
        equals = first_top_level(stmt, ("=", "{"))
        if paren is not None and paren > i and (equals is None or equals > paren):
            before = stmt[i:paren]
            end = closing(stmt, paren)
            name_at = paren - 1
            if "operator" in before:
                name_at = i + before.index("operator")
                if stmt[paren:paren + 2] == ["(", ")"] and stmt[paren + 2:paren + 3] == ["("]:
                    end = closing(stmt, paren + 2)
                    paren += 2
                name = "operator" + "".join(stmt[name_at + 1:paren])
            else:
                name = stmt[name_at]
            rest = stmt[end:]
            params = stmt[paren + 1:end - 1]
            function = body or not rest or rest[0] in AFTER_PARAMETERS or rest[0] == "="
            # const X x(...);, X x([] { ... }); and X x(0); make variables, not functions.
            if not body and ("const" in specs or "constexpr" in specs or params[:1] == ["["]
                             or any(p in ("0", "{") for p in params)):
                function = False
            if function:
                if name_at > i and stmt[name_at - 1] == "::":
                    return  # defined here, declared elsewhere (a member, another namespace's)
                if name_at == i and not body:
                    return  # a macro call or a constructor-like expression
                if local and (IDENT.fullmatch(name) or name.startswith("operator")):
                    self._add(namespace, "function", name, places[name_at],
                              parameter_types(params))
                return
        if "inline" in specs or not (local or "const" in specs or "constexpr" in specs):
            return
        # Variables: each declarator's name comes before its =, {, (, [ or the end.
        start = i
        k = i
        while k <= len(stmt):
            value = stmt[k] if k < len(stmt) else ","
            if value in ("(", "[", "{"):
                k = closing(stmt, k)
                continue
            if value == "<":
                depth = 0
                while k < len(stmt):
                    depth += {"<": 1, ">": -1}.get(stmt[k], 0)
                    k += 1
                    if depth <= 0:
                        break
                continue
            if value == ",":
                declarator = stmt[start:k]
                stop = first_top_level(declarator, ("=", "{", "(", "[", ":"))
                stop = len(declarator) if stop is None else stop
                if stop >= 1:
                    name = declarator[stop - 1]
                    qualified = stop >= 2 and declarator[stop - 2] == "::"
                    if IDENT.fullmatch(name) and name not in BUILTIN and not qualified and (stop > 1 or start > i):
                        self._add(namespace, "variable", name, places[start + stop - 1])
                start = k + 1
            k += 1

    def _enumerators(self, start, close, namespace):
        """An unscoped enumeration's enumerators belong to the enclosing namespace: each name
        before its = or the comma at the body's top level."""
        if close is None:
            return
        depth, expect_name = 0, True
        for m in TOKEN.finditer(self.text, start + 1, close):
            value = m.group()
            if value in ("(", "[", "{"):
                depth += 1
            elif value in (")", "]", "}"):
                depth -= 1
            elif value == "," and depth == 0:
                expect_name = True
            elif expect_name and depth == 0 and IDENT.fullmatch(value):
                self._add(namespace, "enumerator", value, m.start())
                expect_name = False

    def _read(self):
        text = self.text
        scopes = []  # per open namespace: its name, or None for an anonymous one
        stmt, places = [], []
        pos = 0
        while True:
            m = TOKEN.search(text, pos)
            if not m:
                return
            value, start, pos = m.group(), m.start(), m.end()
            path = [part for s in scopes if s for part in s.split("::")]
            anonymous = None in scopes
            if value == "namespace" and not (stmt and stmt[-1] == "using"):
                stmt, places = [], []  # whatever came before it (a macro call) has ended
                name = []
                while True:
                    m = TOKEN.search(text, pos)
                    if not m or m.group() in ("{", "=", ";"):
                        break
                    name.append(m.group())
                    pos = m.end()
                if m and m.group() == "{":
                    scopes.append("".join(w for w in name if w != "inline") or None)
                    pos = m.end()
                else:  # an alias
                    end = text.find(";", pos)
                    pos = len(text) if end < 0 else end + 1
                continue
            if value == "extern" and re.match(r"\s*0\s*\{", text[pos:pos + 40]):
                scopes.append("")  # extern "C" { ... }
                pos = text.index("{", pos) + 1
                continue
            if value == "}":
                if scopes:
                    scopes.pop()
                stmt, places = [], []
                continue
            if value == ";":
                self._statement(stmt, places, path, anonymous, body=False)
                stmt, places = [], []
                continue
            if value == "{":
                head = after_template_head(stmt)
                k = 0
                while k < len(head) and head[k] in SPECIFIERS:
                    k += 1
                is_type = k < len(head) and head[k] in TYPE_KEYS
                paren = first_top_level(head, ("(",))
                equals = first_top_level(head, ("=",))
                is_function = False
                balanced = head.count("(") == head.count(")") and head.count("[") == head.count("]")
                if not is_type and balanced and paren is not None and paren > 0 and (equals is None or equals > paren):
                    rest = head[closing(head, paren):]
                    is_function = not rest or rest[0] in AFTER_PARAMETERS or rest[0] == ":"
                close = self.closes.get(start)
                pos = len(text) if close is None else close + 1
                if is_type or is_function:
                    self._statement(stmt, places, path, anonymous, body=True)
                    if is_type and head[k] == "enum" and head[k + 1:k + 2] not in (["class"], ["struct"]):
                        self._enumerators(start, close, path)
                    stmt, places = [], []
                    if is_type:  # struct X { ... } x;
                        end = text.find(";", pos)
                        pos = len(text) if end < 0 else end + 1
                    continue
                # A brace initialiser, perhaps holding a lambda: part of the statement.
                stmt += ["{", "}"]
                places += [start, start]
                continue
            stmt.append(value)
            places.append(start)


def main(argv):
    if len(argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    with open(argv[1], encoding="utf-8") as f:
        groups = [line.rstrip("\n").split("\t", 1) for line in f if "\t" in line]
    read = {}
    problems = []
    for target, sources in groups:
        seen = {}
        for path in sorted({s for s in sources.split(";") if s.endswith(".cpp")}):
            if path not in read:
                with open(path, encoding="utf-8", errors="replace") as source:
                    read[path] = Definitions(source.read()).names
            for key, line in read[path].items():
                seen.setdefault(key, []).append(f"{path}:{line}")
        for (namespace, kind, name, detail), places in sorted(seen.items()):
            if len(places) > 1:
                shown = (namespace + "::" if namespace else "") + name
                if kind == "function":
                    shown += "(" + detail + ")"
                problems.append(f"{target}: the file-local {kind} {shown} is defined in {len(places)} of its "
                                f"files: {', '.join(places)}")
    if problems:
        print("\n".join(problems))
        print(f"{len(problems)} file-local names would clash in a unity batch: rename them, or share one "
              "helper where they do the same")
        return 1
    print(f"{len(read)} source files: no file-local name is defined twice in one target")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
