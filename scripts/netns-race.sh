#!/usr/bin/env bash
# A race over the network between three machines in network namespaces of their own, with
# 100 ms ± 20 ms of delay and 2 % loss on the line between the host and each joined machine
# (Debian's vde2: a hub and a wirefilter on each line; this kernel has no netem). Each machine
# is tests/ui/netmachine with the real windows (offscreen) and a player at its keys. The race
# must play to its end with the host's state on every machine after every event and no repair;
# the script then says how long each input took to reach every machine, against the round trip
# plus 50 ms. Needs root (namespaces, taps) and a release build; not run in CI.
#
#   sudo scripts/netns-race.sh [SEED] [DELAY_MS] [JITTER_MS] [LOSS_PERCENT]
set -euo pipefail
cd "$(dirname "$0")/.."
top=$PWD
seed=${1:-4242}
delay=${2:-100}
jitter=${3:-20}
loss=${4:-2}

if [ "$(id -u)" -ne 0 ]; then
  echo "netns-race.sh: run it as root (it makes network namespaces and tap devices)" >&2
  exit 1
fi
for tool in vde_switch wirefilter; do
  if ! command -v "$tool" >/dev/null; then
    apt-get install -y --no-install-recommends -o DPkg::Lock::Timeout=900 vde2 iproute2 >/dev/null
    break
  fi
done
cmake --preset release >/dev/null
cmake --build --preset release -j 6 --target netmachine >/dev/null
machine=$top/build/release/tests/ui/netmachine

# Names of our own, with the process id, so that two runs never share one.
tag=bz$$
sw=$tag-sw
work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  # The hubs and filters run in the switch's namespace: they go with it, by their own ids.
  for f in "$work"/*.pid; do
    [ -f "$f" ] && kill "$(cat "$f")" 2>/dev/null || true
  done
  # Each filter leads a session of its own (setsid): its group goes, sleep and wirefilter too.
  if [ -f "$work/filters" ]; then
    while read -r p; do kill -- "-$p" 2>/dev/null || true; done <"$work/filters"
  fi
  for ns in "$tag-h" "$tag-j1" "$tag-j2" "$sw"; do ip netns del "$ns" 2>/dev/null || true; done
  if [ -z "${KEEP:-}" ]; then rm -rf "$work"; else echo "reports kept in $work"; fi
}
trap cleanup EXIT

nsx() { ip netns exec "$@"; }
ip netns add "$sw"
nsx "$sw" ip link set lo up
nsx "$sw" ip link add br0 type bridge
nsx "$sw" ip link set br0 up

# Machine $1 at 10.231.0.$2; with $3 = "line", its line to the others delays and loses.
add_machine() {
  local name=$1 last=$2 line=${3:-}
  local ns=$tag-$name
  ip netns add "$ns"
  nsx "$ns" ip link set lo up
  ip link add "v$name" netns "$ns" type veth peer name "p$name" netns "$sw"
  nsx "$ns" ip addr add "10.231.0.$last/24" dev "v$name"
  nsx "$ns" ip link set "v$name" up
  nsx "$sw" ip link set "p$name" up
  if [ -z "$line" ]; then
    nsx "$sw" ip link set "p$name" master br0
    return
  fi
  # veth -> its own bridge -> tap a -> hub -> wirefilter -> tap b -> the common bridge.
  nsx "$sw" ip link add "br$name" type bridge
  nsx "$sw" ip link set "br$name" up
  nsx "$sw" ip link set "p$name" master "br$name"
  nsx "$sw" ip tuntap add "ta$name" mode tap
  nsx "$sw" ip tuntap add "tb$name" mode tap
  nsx "$sw" ip link set "ta$name" master "br$name"
  nsx "$sw" ip link set "tb$name" master br0
  nsx "$sw" ip link set "ta$name" up
  nsx "$sw" ip link set "tb$name" up
  nsx "$sw" vde_switch --daemon --hub --tap "ta$name" --sock "$work/hub-$name" \
    --pidfile "$work/hub-$name.pid" </dev/null >"$work/hub-$name.log" 2>&1
  for _ in $(seq 50); do [ -e "$work/hub-$name/ctl" ] && break; sleep 0.1; done
  # Never through dpipe, which damages packets.
  setsid -f ip netns exec "$sw" sh -c \
    "echo \$\$ >>'$work/filters'; sleep infinity | wirefilter -v '$work/hub-$name:tap://tb$name' -d $delay+$jitter -l $loss" \
    </dev/null >"$work/filter-$name.log" 2>&1
}
add_machine h 1
add_machine j1 2 line
add_machine j2 3 line
sleep 1

export QT_QPA_PLATFORM=offscreen QT_QPA_PLATFORMTHEME= LANG=C.UTF-8
export XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
limit=600
nsx "$tag-h" "$machine" --host --players 3 --port 47000 --seed "$seed" --give-up-s $limit \
  --report "$work/host" >"$work/host.out" 2>"$work/host.err" &
pids+=($!)
code=
for _ in $(seq 200); do
  if read -r word port c <"$work/host.out" 2>/dev/null && [ "$word" = listening ]; then
    code=$c
    break
  fi
  sleep 0.1
done
if [ -z "$code" ]; then
  echo "the host does not listen" >&2
  cat "$work/host.err" >&2
  exit 1
fi
nsx "$tag-j1" "$machine" --join 10.231.0.1:47000 --code "$code" --name Вася --seed 11 \
  --give-up-s $limit --report "$work/vasya" 2>"$work/vasya.err" &
pids+=($!)
sleep 2 # Вася takes the second seat, Петя the third
nsx "$tag-j2" "$machine" --join 10.231.0.1:47000 --code "$code" --name Петя --seed 12 \
  --give-up-s $limit --report "$work/petya" 2>"$work/petya.err" &
pids+=($!)
echo "a race of three machines, seed $seed, ${delay} ms ± ${jitter} ms and ${loss} % loss on each joined machine's line; code $code"
status=0
for p in "${pids[@]}"; do wait "$p" || status=1; done
pids=()

python3 - "$work" "$delay" <<'PY' || status=1
import statistics, sys
work, delay = sys.argv[1], float(sys.argv[2])
names = {"host": "the host", "vasya": "Вася", "petya": "Петя"}
reports = {}
for key in names:
    r = {"events": {}, "inputs": [], "rtt": [], "end": None, "repairs": None}
    for line in open(f"{work}/{key}", encoding="utf-8"):
        w = line.split()
        if not w:
            continue
        if w[0] == "e":
            r["events"][int(w[1])] = (float(w[2]), w[3], " ".join(w[4:]))
        elif w[0] == "s":
            r["inputs"].append((float(w[1]), " ".join(w[2:])))
        elif w[0] == "rtt":
            r["rtt"].append(float(w[1]))
        elif w[0] == "end":
            r["end"], r["repairs"] = w[1], int(w[3])
    reports[key] = r
ok = True
host = reports["host"]
for key in ("vasya", "petya"):
    r = reports[key]
    differ = [n for n, e in r["events"].items() if n not in host["events"] or host["events"][n][1:] != e[1:]]
    print(f"{names[key]}: {len(r['events'])} events, {len(differ)} differ from the host's, "
          f"{r['repairs']} repairs, the race ended: {r['end']}")
    ok = ok and not differ and r["repairs"] == 0 and r["end"] == "won" and len(r["events"]) > 10
print(f"the host: {len(host['events'])} events, the race ended: {host['end']}")
ok = ok and host["end"] == "won"
rtts = reports["vasya"]["rtt"] + reports["petya"]["rtt"]
rtt = statistics.median(rtts) if rtts else 2 * delay
print(f"round trip between a joined machine and the host (WebSocket pings): median {rtt:.0f} ms"
      f" over {len(rtts)} pings" if rtts else f"no pings measured: round trip taken as {rtt:.0f} ms")
# The input that made an event of a key: the first press of that key on some machine after
# that machine's board had played the event before (a press before it, while the machine did
# not know the turn was its own yet, was refused).
lat = {(src, dst): [] for src in names for dst in names}
for n, (th, _, what) in sorted(host["events"].items()):
    if not what.startswith("key ") or not what.endswith(" person"):
        continue
    for src in names:
        before = reports[src]["events"].get(n - 1)
        if not before:
            continue
        presses = [t for t, w in reports[src]["inputs"] if w == what and before[0] <= t <= th]
        if not presses:
            continue
        t = presses[0]
        for dst in names:
            e = reports[dst]["events"].get(n)
            if e and e[2] == what:
                lat[(src, dst)].append(e[0] - t)
        break
for (src, dst), v in lat.items():
    if not v:
        continue
    v.sort()
    med = statistics.median(v)
    within = med <= rtt + 50
    ok = ok and within
    print(f"a key of {names[src]} on {names[dst]}'s board: median {med:.0f} ms, 90 % within "
          f"{v[int(0.9 * (len(v) - 1))]:.0f} ms, worst {v[-1]:.0f} ms over {len(v)} keys "
          f"(round trip + 50 ms = {rtt + 50:.0f} ms: {'within' if within else 'OVER'})")
print("PASS" if ok else "FAIL")
sys.exit(0 if ok else 1)
PY
exit $status
