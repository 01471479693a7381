#!/usr/bin/env bash
# Makes the screenshots of the README from the real program, run in a virtual display with a
# small window manager: docs/screenshots/*.png in Russian, docs/screenshots/en/*.png the same in
# English. Run it again after a change to the windows.
# Installs what it needs (Xvfb, openbox, xdotool, ImageMagick) besides the build's packages.
set -euo pipefail
cd "$(dirname "$0")/.."
top=$PWD

bash scripts/install-deps.sh
tools=(xvfb openbox xdotool imagemagick x11-utils xclip)
missing=()
for p in "${tools[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q '^install ok installed$' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" apt-get install -y --no-install-recommends -o DPkg::Lock::Timeout=900 "${missing[@]}"
fi
cmake --preset release >/dev/null
cmake --build --preset release
game=$top/build/release/src/app/buzilki

# A display of its own, 1366 x 768 as many laptops have, with NumLock on for the keypad.
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1366x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
work=$(mktemp -d)
wm=
game_pid=
friend_pid=
# Ends the games this script started, and no other: other games may run on this machine.
end_game() {
  for pid in "$game_pid" "$friend_pid"; do
    if [ -n "$pid" ]; then
      kill "$pid" 2>/dev/null || true
      wait "$pid" 2>/dev/null || true
    fi
  done
  game_pid=
  friend_pid=
}
cleanup() {
  end_game
  kill "$wm" "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 &
wm=$!
sleep 0.5
xdotool key Num_Lock

# The id of the first visible window that matches, waiting up to five minutes for it. A
# window that goes while xdotool looks at it (the splash) fails that look, not the script.
find_window() {
  local id
  for _ in $(seq 3000); do
    id=$(xdotool search --all --onlyvisible "$@" 2>/dev/null | head -1) || true
    if [ -n "$id" ]; then
      echo "$id"
      return 0
    fi
    sleep 0.1
  done
  echo "no window $*" >&2
  return 1
}
# Starts the game in a fresh folder with the settings given on stdin, past the splash; the
# new-race dialog's window id ends up in $dialog.
launch() {
  end_game
  rm -rf "$work/run" && mkdir -p "$work/run" && cp "$top/build/release/tada.wav" "$work/run/"
  # The settings file is Windows-1251 with CR LF line ends.
  sed 's/$/\r/' | iconv -f UTF-8 -t CP1251 > "$work/run/tolbix.cfg"
  (cd "$work/run" &&
    exec env QT_QPA_PLATFORMTHEME= LANG=C.UTF-8 "$game" --lang "$lang" --seed "$@" >/dev/null 2>&1) &
  game_pid=$!
  # The splash may carry the same title for a moment: the dialog is the window that stays.
  for _ in $(seq 20); do
    dialog=$(find_window --name "^${title[app]}\$")
    sleep 0.5
    xwininfo -id "$dialog" 2>/dev/null | grep -q IsViewable && break
  done
}
# The screen position of a window's client area (xwininfo reads it as the X server has it).
origin() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
                           END {print "X=" x " Y=" y}'
}
# A click at a place of a window's client area, given in twips as its layout has it.
click_twips() {
  eval "$(origin "$1")"
  xdotool mousemove $((X + $2 / 15)) $((Y + $3 / 15)) click 1
  sleep 0.4
}
board() { find_window --name "$1"; }
# Waits, up to ten seconds, until no message box is up (they carry the game's title).
calm() {
  for _ in $(seq 100); do
    xdotool search --onlyvisible --name "^${title[app]}\$" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
}
# The whole screen, or one window with its frame.
shoot() {
  sleep "${2:-0}"
  import -window "${3:-root}" ${3:+-frame} "$out/$1.png"
  echo "made ${out#"$top"/}/$1.png"
}
keys() { for k in "$@"; do xdotool key "$k"; sleep 1.3; done; }

# English names in place of the dialog's Russian ones, for the seats from $1 to $2 (the boxes
# of the seats that do not play show them too).
english_names() {
  [ "$lang" = en ] || return 0
  for i in $(seq "$1" "$2"); do echo "name$i=${names[i - 1]}"; done
}

# Every screenshot, in one language: the window titles it waits for and the players' names.
declare -A title
shots() {
  lang=$1
  out=$top/docs/screenshots${2:+/$2}
  mkdir -p "$out"
  if [ "$lang" = en ]; then
    title=([app]='Krelvox® Buzilki™ Knockout' [board]='players racing' [results]='Race results'
           [pick]='Watch a replay' [replay]='Race replay' [network]='Network race')
    names=(Anna Boris Vera Gosha Dina Egor Fedya Zoya)
    friend=Vasya
  else
    title=([app]='Krelvox® Бузилки™ Сшибайка' [board]='число играющих' [results]='Итоги гонки'
           [pick]='Просмотреть запись' [replay]='Просмотр записи гонки' [network]='Сетевая гонка')
    names=(Аня Боря Вера Гоша)
    friend=Вася
  fi

  # The new-race dialog: four players, two of them played by the computer.
  launch 3 <<CFG
[settings]
num=4
name1=${names[0]}
name2=${names[1]}
name3=${names[2]}
name4=${names[3]}
$(english_names 5 8)
adv=0
sel=0
mes=0
snd=1


computer3=1
computer4=1
CFG
  shoot dialog 0.5 "$dialog"

  # A race in progress: six computers on a board with the magnetic field, playing by themselves.
  launch 7 <<CFG
[settings]
num=6
$(english_names 1 8)
adv=0
sel=0
mes=1
snd=0


computer1=1
computer2=1
computer3=1
computer4=1
computer5=1
computer6=1
CFG
  click_twips "$dialog" 3090 4800 # "Включить магнитное поле"
  xdotool key Return
  board "${title[board]}" >/dev/null
  sleep 50
  calm
  shoot race

  # A race at the quick pace: four computers, the race's messages under the roster.
  launch 11 <<CFG
[settings]
num=4
$(english_names 1 8)
adv=0
sel=0
mes=0
snd=0


computer1=1
computer2=1
computer3=1
computer4=1
pace=1
CFG
  xdotool key Return
  board "${title[board]}" >/dev/null
  sleep 17
  shoot quick

  # The weapon window: two people, the first has made his first move.
  launch 5 <<CFG
[settings]
num=2
name1=${names[0]}
name2=${names[1]}
$(english_names 3 8)
adv=0
sel=0
mes=0
snd=0


CFG
  xdotool key Return
  win=$(board "${title[board]}")
  sleep 0.8
  keys KP_3 KP_7 KP_6
  xdotool key ctrl+w
  shoot weapons 1
  xdotool key Escape
  sleep 0.5

  # The same race saved: the save window over the board ("Гонка", "Сохранить гонку...").
  click_twips "$win" 360 120 # the menu bar's first menu
  click_twips "$win" 750 420 # its first item
  shoot save 1

  # The board at 200 %: one person and two computers.
  launch 9 <<CFG
[settings]
num=3
name1=${names[0]}
$(english_names 2 8)
adv=0
sel=0
mes=1
snd=0


computer2=1
computer3=1
scale=200
CFG
  click_twips "$dialog" 330 4200 # "Поле на весь экран": as large as the room at this scale
  xdotool key Return
  board "${title[board]}" >/dev/null
  shoot scale 6

  # The results of a race of three computers on a small board, beside the new-race dialog.
  launch 11 <<CFG
[settings]
num=3
name1=${names[0]}
name2=${names[1]}
name3=${names[2]}
$(english_names 4 8)
adv=0
sel=0
mes=0
snd=0


computer1=1
computer2=1
computer3=1
CFG
  click_twips "$dialog" 2287 3502 # "Количество строк:"
  xdotool key ctrl+a && xdotool type 10
  click_twips "$dialog" 2287 3862 # "Количество столбцов:"
  xdotool key ctrl+a && xdotool type 11
  xdotool key Return
  board "${title[board]}" >/dev/null
  find_window --name "^${title[results]}\$" >/dev/null
  shoot results 1

  # Its replay, from the dialog's "Просмотреть запись...": the last race is offered.
  click_twips "$dialog" 7815 4747
  find_window --name "^${title[pick]}\$" >/dev/null
  sleep 0.5
  xdotool key Return
  board "${title[replay]}" >/dev/null
  shoot replay 14

  # A race over the network on this one machine: the host's window "Сетевая гонка" with a
  # friend who has joined, and the friend's window beside it.
  port=$((47100 + RANDOM % 800))
  launch 13 --host "$port" <<CFG
[settings]
num=3
name1=${names[0]}
name2=${names[1]}
name3=${names[2]}
$(english_names 4 8)
adv=0
sel=0
mes=0
snd=0


computer3=1
CFG
  host_window=$(find_window --pid "$game_pid" --name "^${title[network]}\$")
  sleep 0.5
  eval "$(origin "$host_window")"
  # The code is a selectable label: a double click takes it to the selection.
  xdotool mousemove $((X + 180)) $((Y + 75)) click --repeat 2 1
  sleep 0.3
  code=$(xclip -o -selection primary)
  sleep 0.6
  xdotool click 1 # and a click of its own lets it go
  mkdir -p "$work/friend"
  printf '[settings]\r\nnum=2\r\n' > "$work/friend/tolbix.cfg"
  (cd "$work/friend" && exec env QT_QPA_PLATFORMTHEME= LANG=C.UTF-8 "$game" --lang "$lang" \
    --seed 14 --join "127.0.0.1:$port" --code "$code" --name "$friend" >/dev/null 2>&1) &
  friend_pid=$!
  friend_window=$(find_window --pid "$friend_pid" --name "^${title[network]}\$")
  sleep 0.8
  # With the address, the code and the name given, the friend's game joins by itself. His
  # new-race dialog came up over the host's window: the host's window goes back on top.
  xdotool windowmove "$host_window" 60 110
  xdotool windowmove "$friend_window" 660 110
  xdotool windowactivate --sync "$host_window"
  shoot network 1
  end_game
}

shots ru
shots en en
