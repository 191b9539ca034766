#!/usr/bin/env bash
# Runs the real-printer GUI test against a private print server: a cupsd of its own (config,
# spool, logs and a Unix socket in a temporary folder, never the machine's port or queues) with
# one queue that writes PDF files into that folder. The server is stopped whatever happens.
# Usage: scripts/cups-prueba.sh [test program]   (default: build/tests/gui/gui_impresora_test)
# Needs root (the PDF backend runs as root to hand the file to the job's user) and the packages
# cups, printer-driver-cups-pdf and poppler-utils. Any failure to start the server fails.
set -euo pipefail
cd "$(dirname "$0")/.."
prueba=$(realpath "${1:-build/tests/gui/gui_impresora_test}")
[[ -x $prueba ]] || { echo "cups-prueba: no test program at $prueba" >&2; exit 1; }
[[ $(id -u) == 0 ]] || { echo "cups-prueba: needs root (the PDF backend only runs as root)" >&2; exit 1; }
for programa in cupsd lpadmin lpstat pdftotext pdfinfo; do
    command -v "$programa" >/dev/null || { echo "cups-prueba: $programa is missing" >&2; exit 1; }
done
backend=/usr/lib/cups/backend/cups-pdf
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_noopt.ppd
[[ -x $backend && -f $ppd ]] || { echo "cups-prueba: the PDF queue's backend or PPD is missing" >&2; exit 1; }

d=$(mktemp -d /tmp/cups-prueba.XXXXXX)
# The filters run as lp: they must reach the spool under this folder.
chmod 0755 "$d"
instancia=orbimalla-$(basename "$d" | cut -d. -f2)
# The backend reads its settings from a fixed folder, one file per instance (the queue's URI):
# this run's own file there, removed with everything else.
conf_pdf=/etc/cups/cups-pdf-$instancia.conf
pid=
parar() {
    if [[ -n $pid ]] && kill -0 "$pid" 2>/dev/null; then
        kill "$pid"
        wait "$pid" 2>/dev/null || true
    fi
    rm -f "$conf_pdf"
    rm -rf "$d"
}
trap parar EXIT

mkdir -p "$d"/{etc/ppd,spool,tmp,cache,state,log,pdf,spool-pdf}
chmod 0755 "$d/pdf"
# The filters' scratch folder, writable by them (lp) as the machine's own.
chown root:lp "$d/tmp"
chmod 1770 "$d/tmp"
cat >"$d/etc/cupsd.conf" <<EOF
Listen $d/cups.sock
LogLevel debug
Browsing No
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF
cat >"$d/etc/cups-files.conf" <<EOF
ServerRoot $d/etc
RequestRoot $d/spool
TempDir $d/tmp
CacheDir $d/cache
StateDir $d/state
DataDir /usr/share/cups
ServerBin /usr/lib/cups
AccessLog $d/log/access_log
ErrorLog $d/log/error_log
PageLog $d/log/page_log
User lp
Group lp
SystemGroup root
EOF
mkdir -p /etc/cups
cat >"$conf_pdf" <<EOF
Out $d/pdf
Spool $d/spool-pdf
Log $d/log
LogType 7
Grp root
UserUMask 0022
DecodeHexStrings 1
EOF

registros() {
    echo "--- cupsd error_log (last lines) ---" >&2
    tail -n 40 "$d/log/error_log" >&2 || true
    for f in "$d"/log/cups-pdf*; do
        [[ -f $f ]] && { echo "--- $f ---" >&2; tail -n 20 "$f" >&2; }
    done
}

cupsd -f -c "$d/etc/cupsd.conf" -s "$d/etc/cups-files.conf" &
pid=$!
export CUPS_SERVER=$d/cups.sock
for _ in $(seq 100); do
    lpstat -r 2>/dev/null | grep -q "is running" && break
    kill -0 "$pid" 2>/dev/null || { echo "cups-prueba: cupsd stopped" >&2; registros; exit 1; }
    sleep 0.1
done
lpstat -r | grep -q "is running" || { echo "cups-prueba: cupsd did not answer" >&2; registros; exit 1; }

cola=PDF_Prueba
# The PDF goes to PostScript through cairo: the default converter drops the fonts' map back to
# text, and the PDF that comes out could not be read back.
lpadmin -p "$cola" -E -v "cups-pdf:/$instancia" -P "$ppd" -o pdftops-renderer-default=pdftocairo
lpstat -v "$cola"

# What came out of the queue, for the log.
impreso() {
    for pdf in "$d"/pdf/*.pdf "$d"/pdf/*/*.pdf; do
        [[ -f $pdf ]] || continue
        echo "--- printed: $(basename "$pdf"), $(pdfinfo "$pdf" | grep '^Pages:') ---"
        texto=$(pdftotext -raw "$pdf" -)
        head -n 16 <<<"$texto"
        echo "..."
        tail -n 8 <<<"$texto"
    done
}

estado=0
ORBIMALLA_COLA_CUPS=$cola ORBIMALLA_SALIDA_CUPS=$d/pdf QT_QPA_PLATFORM=offscreen "$prueba" || estado=$?
if ((estado != 0)); then
    registros
    impreso >&2 || true
    exit "$estado"
fi
impreso
