#!/usr/bin/env python3
# Makes contextual_mono.ttf: a fixed-pitch font whose layout rules act on neighbours the way
# programming fonts do, for the printer canvas tests. Every glyph is 600 units wide and each a
# different shape. Its rules, all on by default:
#   calt  "w" between two "w" becomes w.alt (a context of three; "ww" stays as it is)
#   calt  "-" before ">" and ">" after "-" become the halves of an arrow (a context of two)
#   liga  "f" "i" becomes one glyph f_i
# Run with fontTools (Debian: python3-fonttools): python3 make_contextual_mono.py
import os
from fontTools.fontBuilder import FontBuilder
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib.tables.O_S_2f_2 import Panose

advance = 600
characters = {'space': 0x20, 'a': 0x61, 'b': 0x62, 'f': 0x66, 'i': 0x69, 'w': 0x77, 'x': 0x78,
              'X': 0x58, 'hyphen': 0x2D, 'greater': 0x3E}
order = ['.notdef'] + list(characters) + ['w.alt', 'hyphen.arrow', 'greater.arrow', 'f_i']


def glyph(index):
    # A bar whose height and place tell the glyphs apart; the blank has no outline.
    pen = TTGlyphPen(None)
    if index > 1:
        left, bottom = 50 + 20 * (index % 10), 40 * index
        pen.moveTo((left, bottom))
        pen.lineTo((left, bottom + 300))
        pen.lineTo((left + 300, bottom + 300))
        pen.lineTo((left + 300, bottom))
        pen.closePath()
    return pen.glyph()


features = """
languagesystem DFLT dflt;
languagesystem latn dflt;
feature calt {
    sub w w' w by w.alt;
    sub hyphen' greater by hyphen.arrow;
    sub hyphen.arrow greater' by greater.arrow;
} calt;
feature liga {
    sub f i by f_i;
} liga;
"""

builder = FontBuilder(1000, isTTF=True)
builder.setupGlyphOrder(order)
builder.setupCharacterMap(dict((code, name) for name, code in characters.items()))
builder.setupGlyf({name: glyph(i) for i, name in enumerate(order)})
builder.setupHorizontalMetrics({name: (advance, 50) for name in order})
builder.setupHorizontalHeader(ascent=800, descent=-200)
builder.setupNameTable({'familyName': 'Contextual Mono', 'styleName': 'Regular'})
panose = Panose()
for field in ('bFamilyType', 'bSerifStyle', 'bWeight', 'bProportion', 'bContrast', 'bStrokeVariation', 'bArmStyle',
              'bLetterForm', 'bMidline', 'bXHeight'):
    setattr(panose, field, 0)
panose.bFamilyType, panose.bProportion = 2, 9  # text, monospaced
builder.setupOS2(sTypoAscender=800, sTypoDescender=-200, usWinAscent=800, usWinDescent=200, panose=panose, fsType=0)
builder.setupPost(isFixedPitch=1)
builder.addOpenTypeFeatures(features)
builder.save(os.path.join(os.path.dirname(os.path.abspath(__file__)), 'contextual_mono.ttf'))
