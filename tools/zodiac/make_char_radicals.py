#!/usr/bin/env python3
"""Builds data/zodiac/char_radicals.tsv: the Kangxi radical number of every character GBK can
write, from Unihan's kRSUnicode (the radical under which the character is filed; a simplified
radical, marked ' in Unihan, has its traditional radical's number: 红 is 120, like 紅).

    bzcat /usr/share/unicode/Unihan_IRGSources.txt.bz2 | tools/zodiac/make_char_radicals.py \\
        > data/zodiac/char_radicals.tsv

Unihan is © Unicode, Inc., under the Unicode licence (https://www.unicode.org/license.txt);
Debian's package unicode-data ships it.
"""
import sys


def main():
    print('# The Kangxi radical number of each character (Unihan kRSUnicode, first value).')
    print('# Made by tools/zodiac/make_char_radicals.py; do not edit by hand.')
    for line in sys.stdin:
        parts = line.rstrip('\n').split('\t')
        if len(parts) != 3 or parts[1] != 'kRSUnicode':
            continue
        ch = chr(int(parts[0][2:], 16))
        try:
            ch.encode('gbk')
        except UnicodeEncodeError:
            continue
        radical = parts[2].split()[0].split('.')[0].rstrip("'")
        print(f'{ch}\t{radical}')


if __name__ == '__main__':
    main()
