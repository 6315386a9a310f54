#!/usr/bin/env python3
"""Fails when a built window refers to a help key without a topic in the Dutch, English or
German help file.

Keys that still wait for their topics are listed in devtools/help_keys_awaiting_topic.txt, one
a line. The list may only shrink: a key that is not listed must have its three topics, and a
listed key that has all three (or that no window refers to any more) must leave the list.
Keys that only the help reference table names (windows not built yet, see-also topics) are
printed apart and do not fail.

  devtools/help_topics_check.py [repository folder]
Exits 1 on a fault, 0 otherwise.
"""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import help_keys_without_topic as keys  # noqa: E402


def awaiting(root):
    path = root / 'devtools' / 'help_keys_awaiting_topic.txt'
    if not path.exists():
        return []
    # Blanks are part of a key (a key may end in one): lines are taken as they are.
    return [line for line in path.read_text(encoding='utf-8').splitlines()
            if line.strip() and not line.startswith('#')]


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent)
    referred = keys.referred_keys(root)
    topics = {number: keys.topic_keys(root, number) for number, _ in keys.LANGUAGES}

    def languages_without(key):
        return [name for number, name in keys.LANGUAGES if key.upper() not in topics[number]]

    listed = awaiting(root)
    listed_upper = {key.upper() for key in listed}
    referred_upper = {key.upper() for key in referred}
    faults = []
    for key in sorted(referred):
        missing = languages_without(key)
        if missing and key.upper() not in listed_upper:
            faults.append('%s (%s) has no topic in: %s' % (key, referred[key], ', '.join(missing)))
    for key in listed:
        if key.upper() not in referred_upper:
            faults.append('%s is listed as awaiting a topic but no window refers to it: take it off the list' % key)
        elif not languages_without(key):
            faults.append('%s has its topics in all languages now: take it off the list' % key)

    apart = sorted(key for key in keys.reference_table_keys(root)
                   if key.upper() not in referred_upper and languages_without(key))
    if apart:
        print('Not failing: %d keys of the reference table that no built window refers to lack a topic:' % len(apart))
        for key in apart:
            print('  %-60s %s' % (key, ', '.join(languages_without(key))))
    print('%d referred keys, %d listed as awaiting a topic' % (len(referred), len(listed)))
    for fault in faults:
        print('FAULT: ' + fault)
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
