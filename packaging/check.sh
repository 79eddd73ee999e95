#!/bin/sh
# Checks of what the project installs and of its package. ctest runs the first five on
# the build folder; `make test` runs the last two on the package it has just built.
#   check.sh program EXE NAME VERSION  "EXE --version" prints "NAME VERSION", the
#                                      copyright and the licence, and "EXE --help" a
#                                      usage, without any display
#   check.sh man PAGE...               the manual pages render without warnings
#   check.sh generated VERSION         the committed manual pages, changelog, releases
#                                      and icon are what make-man.py, make-changelog.py
#                                      and make-icon.py write now; CHANGELOG.md's
#                                      newest release is VERSION
#   check.sh desktop FILE              desktop-file-validate has nothing to say
#   check.sh metainfo FILE             appstreamcli validate --no-net passes
#   check.sh deb BUILD                 the newest BUILD/tembarilox_*.deb: fields, files,
#                                      the checks above on its contents, its programs
#                                      and lintian's verdict (below) on it
#   check.sh lintian BUILD             lintian --pedantic -I on that package reports
#                                      nothing beyond what the package's overrides
#                                      explain
# Exit 0 passed, 1 failed, 77 skipped for want of a tool (outside "deb" and "lintian",
# which need all).
set -eu

here=$(cd "$(dirname "$0")" && pwd)
app_id=io.github.tembarilox.Tembarilox
strict=0

fail() { echo "FAILED: $*" >&2; exit 1; }

need() {
  command -v "$1" >/dev/null 2>&1 && return 0
  [ "$strict" = 1 ] && fail "$1 is not installed"
  echo "skipped: $1 is not installed"
  exit 77
}

check_program() { # EXE NAME VERSION
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$1" --version) ||
    fail "$1 --version exited $?"
  [ "$(echo "$out" | head -n 1)" = "$2 $3" ] || fail "$1 --version printed '$out', not '$2 $3'"
  case "$out" in *"Copyright (c) 2026 The Tembarilox developers"*"MIT License"*) ;;
    *) fail "$1 --version names no copyright and licence: $out" ;; esac
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$1" --help) ||
    fail "$1 --help exited $?"
  case "$out" in *"usage"*"$2"*) ;; *) fail "$1 --help printed no usage: $out" ;; esac
  # An option the program does not know: one line on standard error, exit 2.
  status=0
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$1" --frobnicate 2>&1 >/dev/null) ||
    status=$?
  [ "$status" = 2 ] || fail "$1 --frobnicate exited $status, not 2"
  [ "$(printf '%s\n' "$out" | wc -l)" = 1 ] && case "$out" in "$2"*--frobnicate*) true ;; *) false ;; esac ||
    fail "$1 --frobnicate said: $out"
  echo "$1: $2 $3, usage given, an unknown option refused"
}

check_man() { # PAGE...
  need man
  for page in "$@"; do
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "$page: $warnings"
    LC_ALL=C.UTF-8 MANWIDTH=80 man -E UTF-8 -l "$page" 2>/dev/null | grep -q "^NAME" ||
      fail "$page has no NAME section"
    echo "$page: renders without warnings"
  done
}

check_generated() { # VERSION
  need python3
  tmp=$(mktemp -d)
  trap 'rm -rf "$tmp"' EXIT
  python3 "$here/make-man.py" --out "$tmp/man"
  diff -r "$here/man" "$tmp/man" ||
    fail "the manual pages are out of date: run python3 packaging/make-man.py"
  python3 "$here/make-changelog.py" --out "$tmp/debian" --metainfo "$tmp"
  diff "$here/../debian/changelog" "$tmp/debian/changelog" &&
    diff "$here/$app_id.metainfo.xml.in" "$tmp/$app_id.metainfo.xml.in" ||
    fail "the changelog or releases are out of date: run python3 packaging/make-changelog.py"
  newest=$(grep -m 1 '^## [0-9]' "$here/../CHANGELOG.md")
  case "$newest" in "## $1 "*) ;; *) fail "CHANGELOG.md's newest release is not $1: $newest" ;; esac
  python3 "$here/make-icon.py" --svg-only --out "$tmp/hicolor"
  cmp "$here/icons/hicolor/scalable/apps/$app_id.svg" "$tmp/hicolor/scalable/apps/$app_id.svg" ||
    fail "the icon is out of date: run python3 packaging/make-icon.py"
  echo "manual pages, changelog, releases and icon are current"
}

check_desktop() { # FILE
  need desktop-file-validate
  out=$(desktop-file-validate "$1" 2>&1) || fail "desktop-file-validate: $out"
  [ -z "$out" ] || fail "desktop-file-validate: $out"
  echo "desktop-file-validate $1: no remarks"
}

check_metainfo() { # FILE
  need appstreamcli
  appstreamcli validate --no-net "$1" || fail "appstreamcli validate --no-net $1"
}

check_deb() { # BUILD
  strict=1
  need dpkg-deb
  deb=$(ls -t "$1"/tembarilox_*.deb 2>/dev/null | head -n 1)
  [ -n "$deb" ] || fail "no package in $1 (make package)"
  echo "== $deb"
  tmp=$(mktemp -d)
  trap 'rm -rf "$tmp"' EXIT
  root=$tmp/root
  dpkg-deb -x "$deb" "$root"

  version=$(dpkg-deb -f "$deb" Version)
  depends=$(dpkg-deb -f "$deb" Depends)
  echo "Version: $version"
  echo "Depends: $depends"
  for dep in libc6 libstdc++6 libqt6widgets6 qt6-qpa-plugins fonts-ipafont-gothic; do
    echo ", $depends," | grep -q "[ ,]$dep[ ,(]" || fail "Depends lacks $dep"
  done
  # The window works without Qt's own translations: its standard buttons then speak
  # English.
  echo ", $depends," | grep -q "qt6-translations-l10n" && fail "Depends has qt6-translations-l10n"
  [ "$(dpkg-deb -f "$deb" Recommends)" = qt6-translations-l10n ] ||
    fail "Recommends is not qt6-translations-l10n"

  outside=$(dpkg-deb -c "$deb" | awk '{print $6}' | grep -v -e '^\./$' -e '^\./usr/' || true)
  [ -z "$outside" ] || fail "files outside /usr: $outside"

  share=$root/usr/share
  for f in usr/games/tembarilox usr/bin/tembarilox-cli \
      usr/share/applications/$app_id.desktop usr/share/metainfo/$app_id.metainfo.xml \
      usr/share/icons/hicolor/scalable/apps/$app_id.svg \
      usr/share/man/man6/tembarilox.6.gz usr/share/man/man1/tembarilox-cli.1.gz \
      usr/share/doc/tembarilox/copyright usr/share/doc/tembarilox/changelog.Debian.gz \
      usr/share/doc/tembarilox/changelog.gz \
      usr/share/lintian/overrides/tembarilox; do
    [ -f "$root/$f" ] || fail "the package lacks /$f"
  done
  for size in 16 22 24 32 48 64 128 256; do
    [ -f "$share/icons/hicolor/${size}x$size/apps/$app_id.png" ] || fail "no ${size}px icon"
  done
  for sample in "$here"/../samples/*.txt; do
    cmp "$sample" "$share/games/tembarilox/samples/$(basename "$sample")" ||
      fail "sample $(basename "$sample") missing or different"
  done

  grep -qx "Exec=tembarilox --from-menu %f" "$share/applications/$app_id.desktop" ||
    fail "Exec is not tembarilox --from-menu %f"
  grep -qx "Icon=$app_id" "$share/applications/$app_id.desktop" || fail "Icon is not $app_id"
  upstream=${version%-*}
  [ "$upstream" != "$version" ] || fail "the version $version has no Debian revision"
  grep -q "<release version=\"$upstream\"" "$share/metainfo/$app_id.metainfo.xml" ||
    fail "the metadata's release is not $upstream"
  grep -q "<project_license>MIT</project_license>" "$share/metainfo/$app_id.metainfo.xml" ||
    fail "the metadata names no licence"
  gzip -dc "$share/doc/tembarilox/changelog.Debian.gz" | head -n 1 |
    grep -q "^tembarilox ($version) " ||
    fail "the changelog's newest entry is not $version"
  grep -q "^License: MIT" "$share/doc/tembarilox/copyright" || fail "the copyright names no MIT"

  check_desktop "$share/applications/$app_id.desktop"
  check_metainfo "$share/metainfo/$app_id.metainfo.xml"
  gzip -dc "$share/man/man6/tembarilox.6.gz" >"$tmp/tembarilox.6"
  gzip -dc "$share/man/man1/tembarilox-cli.1.gz" >"$tmp/tembarilox-cli.1"
  check_man "$tmp/tembarilox.6" "$tmp/tembarilox-cli.1"
  grep -q "tembarilox $upstream" "$tmp/tembarilox.6" || fail "the manual page is not of $upstream"
  check_program "$root/usr/games/tembarilox" tembarilox "$upstream"
  check_program "$root/usr/bin/tembarilox-cli" tembarilox-cli "$upstream"
  check_lintian "$1"
  echo "package $deb: all checks passed"
}

check_lintian() { # BUILD
  strict=1
  need lintian
  deb=$(ls -t "$1"/tembarilox_*.deb 2>/dev/null | head -n 1)
  [ -n "$deb" ] || fail "no package in $1 (make package)"
  # Informational and pedantic tags are shown too; overridden ones are not.
  out=$(lintian --pedantic -I --tag-display-limit 0 "$deb" 2>&1 |
    grep -v '^running with root privileges' || true)
  echo "lintian --pedantic -I $deb:"
  echo "${out:-(nothing)}"
  [ -z "$out" ] || fail "lintian reports tags without an override"
  echo "lintian: nothing to report"
}

command=${1:-}
[ $# -gt 0 ] && shift
case "$command" in
  program) check_program "$@" ;;
  man) check_man "$@" ;;
  generated) check_generated "$@" ;;
  desktop) check_desktop "$@" ;;
  metainfo) check_metainfo "$@" ;;
  deb) check_deb "$@" ;;
  lintian) check_lintian "$@" ;;
  *) sed -n '2,24p' "$0" | sed 's/^# \{0,1\}//' >&2; exit 2 ;;
esac
