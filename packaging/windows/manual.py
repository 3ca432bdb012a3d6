#!/usr/bin/python3
"""The manual of the Windows installation: a README as an HTML page that Windows opens in its
browser, made at build time with Python's Markdown (Debian's python3-markdown), GitHub's way
of reading it as near as it goes: tables, fenced code, headings with the anchors the READMEs'
links name, and the links between the two READMEs leading to each other's page.

Usage: manual.py README.md OUTPUT.html LANGUAGE
"""

import html
import re
import sys

import markdown
from markdown.extensions.toc import TocExtension, slugify_unicode

STYLE = """
body { font-family: "Segoe UI", "Liberation Sans", Arial, sans-serif; max-width: 52em;
       margin: 2em auto; padding: 0 1em; line-height: 1.45; color: #1f2328; }
code, pre { font-family: Consolas, "DejaVu Sans Mono", monospace; font-size: 0.92em; }
pre { background: #f6f8fa; padding: 0.8em; overflow-x: auto; }
code { background: #f6f8fa; padding: 0.1em 0.3em; }
pre code { background: none; padding: 0; }
table { border-collapse: collapse; margin: 1em 0; }
th, td { border: 1px solid #d0d7de; padding: 0.3em 0.6em; text-align: left; }
img { max-width: 100%; }
h1, h2 { border-bottom: 1px solid #d8dee4; padding-bottom: 0.2em; }
"""


def main():
    source, output, language = sys.argv[1:4]
    with open(source, encoding="utf-8") as f:
        text = f.read()
    # A link to the other README (and to a heading of it) leads to its page.
    text = re.sub(r"\]\((README(?:\.[a-z]+)?)\.md(#[^)]*)?\)", r"](\1.html\2)", text)
    title = next((line[2:].strip() for line in text.splitlines() if line.startswith("# ")),
                 "README")
    body = markdown.markdown(
        text,
        extensions=["tables", "fenced_code", TocExtension(slugify=slugify_unicode)],
        output_format="html",
    )
    page = (f'<!DOCTYPE html>\n<html lang="{html.escape(language)}">\n<head>\n'
            f'<meta charset="utf-8">\n<title>{html.escape(title)}</title>\n'
            f"<style>{STYLE}</style>\n</head>\n<body>\n{body}\n</body>\n</html>\n")
    with open(output, "w", encoding="utf-8", newline="\r\n") as f:
        f.write(page)


if __name__ == "__main__":
    main()
