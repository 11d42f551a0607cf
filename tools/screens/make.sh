#!/usr/bin/env bash
# Takes the README's pictures of every screen with the game's own --screenshot, small and
# at one screen shape:  tools/screens/make.sh [GAME] [FOLDER]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
game=${1:-$root/build-release/snoutabout}
out=${2:-$root/docs/screens}
mkdir -p "$out"
shot() {  # name seconds args...
  local name=$1 seconds=$2; shift 2
  local data; data=$(mktemp -d)
  "$game" --headless --size 216x384 --seed "${SEED:-7}" --seconds "$seconds" --data-dir "$data" --screenshot "$out/$name.png" "$@" >/dev/null 2>&1 || echo "failed: $name"
  rm -rf "$data"
}
shot main-menu 5 --scene MainMenu
shot level-select 2 --scene LevelSelect --pref ThemeSelected=Classic
shot maze-classic 3 --scene Gameplay --pref ThemeSelected=Classic --pref LevelSelected=4
shot maze-enemies 3 --scene Gameplay --pref ThemeSelected=Enemies --pref LevelSelected=12
shot maze-traps 3 --scene Gameplay --pref ThemeSelected=Traps --pref LevelSelected=20
shot duel 12 --scene GameplayRPS --pref ThemeSelected=Classic --autoplay
shot minigames 3 --scene MinigamesPage
shot racing 20 --scene Game1RacingScene --autoplay
shot magician 15 --scene Game2MagicianScene --autoplay
shot planets 15 --scene Game3PlanetsScene --autoplay
shot jump 15 --scene Game4JumpScene --autoplay
shot tictactoe 12 --scene Game5TicTacToeScene --autoplay
shot airhockey 15 --scene Game6AirHockeyScene --autoplay
shot parents 2 --scene ParentsPage
# The Languages section's pictures: a rules panel and the parents page in two languages.
for language in de uk; do
  shot "tictactoe-$language" 2 --scene Game5TicTacToeScene --lang "$language"
  shot "parents-$language" 2 --scene ParentsPage --lang "$language"
done
# With seed 5 the gate asks 9 x 5.
script=$(mktemp)
printf '1.0 tap @buttonSettings\n1.6 tap @Key4\n1.8 tap @Key5\n2.0 tap @KeyOk\n' > "$script"
SEED=5 shot settings 3 --scene ParentsPage --script "$script"
rm -f "$script"
# The rest screen once the day's play time is used (its marks part way up).
shot rest 2.5 --scene RestScreen
shot level-complete 30 --scene Gameplay --pref ThemeSelected=Classic --pref LevelSelected=1 --autoplay
# The progress page after a little play: two levels won and a race run, in one data folder.
data=$(mktemp -d)
for level in 1 2; do
  "$game" --headless --seconds 60 --seed 7 --data-dir "$data" --scene Gameplay --pref ThemeSelected=Classic \
    --pref LevelSelected=$level --autoplay >/dev/null 2>&1 || echo "failed: progress level $level"
done
"$game" --headless --seconds 120 --seed 7 --data-dir "$data" --scene Game1RacingScene --autoplay >/dev/null 2>&1 ||
  echo "failed: progress race"
"$game" --headless --size 216x384 --seconds 2 --data-dir "$data" --scene ProgressPage \
  --screenshot "$out/progress.png" >/dev/null 2>&1 || echo "failed: progress"
rm -rf "$data"
du -ch "$out"/*.png | tail -1
