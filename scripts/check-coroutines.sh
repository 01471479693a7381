#!/usr/bin/env bash
# Fails on the two coroutine patterns that GCC 12 miscompiles without a word:
#   - a co_await in the condition of an if or a while: the rule runs off without waiting, or
#     crashes when it is resumed;
#   - a braced temporary inside a co_await expression (co_await ask(Box{...})): it is
#     destroyed twice.
# Await into a local first. Comments and string literals are not looked at.
#
#   scripts/check-coroutines.sh [folder or file...]   (default: src tests bench; a file given
#   by name is read whatever its extension)
set -euo pipefail
cd "$(dirname "$0")/.."
[ $# -gt 0 ] || set -- src tests bench
files=$(for p in "$@"; do
  if [ -f "$p" ]; then echo "$p"; else find "$p" -type f \( -name '*.cpp' -o -name '*.h' \); fi
done | sort)
[ -n "$files" ] || { echo "no sources found in $*" >&2; exit 2; }
# shellcheck disable=SC2086
perl -0777 -ne '
    my $file = $ARGV;
    my $text = $_;
    # Blank out comments and literals, keeping the line breaks for the line numbers.
    $text =~ s{//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|\x27(?:\\.|[^\x27\\\n])*\x27}{
        my $m = $&; $m =~ s/[^\n]/ /g; $m }gse;
    while ($text =~ /\b(?:if|while)\s*\(\s*co_await\b/g) {
        my $line = 1 + (substr($text, 0, $-[0]) =~ tr/\n//);
        print "$file:$line: co_await in the condition of an if or a while\n";
        $main::found = 1;
    }
    while ($text =~ /\bco_await\b[^;{}]*[A-Za-z0-9_>]\s*\{/g) {
        my $line = 1 + (substr($text, 0, $+[0]) =~ tr/\n//);
        print "$file:$line: a braced temporary inside a co_await expression\n";
        $main::found = 1;
    }
    END { if ($main::found) { print STDERR "await into a local first: GCC 12 miscompiles these\n"; exit 1 } }
' $files
