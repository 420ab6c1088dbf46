#!/bin/sh
# Makes the pictures of docs/ that the README and the guide show: the main window, a lot screen,
# the first page of its borderô, the parameters screen and the return screen. It builds a sample program folder (a company, twelve clients and a lot)
# with zel-batch and sqlite3, then drives the built zel under Xvfb with
# xdotool and takes the screens with ImageMagick. Run it again after a change of those screens.
# Needs: xvfb xdotool imagemagick sqlite3 poppler-utils (Debian packages).
# Usage: tools/screenshots.sh [BUILD_DIR]   (default build; the display is :$ZEL_SHOT_DISPLAY, 99)
set -eu
cd "$(dirname "$0")/.."
build="${1:-build}"
docs=docs
display=":${ZEL_SHOT_DISPLAY:-99}"
for tool in Xvfb xdotool import convert sqlite3 pdftoppm; do
  command -v "$tool" >/dev/null || { echo "$0: $tool is missing" >&2; exit 2; }
done
[ -x "$build/ZEL/zel" ] || { echo "$0: no $build/ZEL/zel: build the program first" >&2; exit 2; }

work="$(mktemp -d)"
folder="$work/ZEL"
xvfb=""
zel=""
cleanup() {
  [ -z "$zel" ] || kill "$zel" 2>/dev/null || true
  [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
  [ -n "${ZEL_SHOT_KEEP:-}" ] || rm -rf "$work"
}
trap cleanup EXIT INT TERM

# The sample folder: a portable program folder whose first start is behind it.
mkdir -p "$folder/EDI" "$docs"
cp "$build/ZEL/zel" "$build/ZEL/zel-batch" "$build/ZEL/Logovel.gif" "$build/ZEL/Hand2.cur" \
  "$build/resources/delivered/ZEL.mdb" "$build/resources/delivered/Import.Mdb" "$folder"
: >"$folder/Init.log"
: >"$folder/EDI/edi"
batch() { "$folder/zel-batch" --pasta "$folder" "$@" >/dev/null; }
batch verificar

# Accounts d.ddd.ddd whose last digit checks the others (weights 2 and 1, digits of a product added).
account() {
  echo "$1" | awk '{ d = "0" $1; s = 0
    for (i = 1; i <= 7; i++) { p = substr(d, i, 1) * (i % 2 ? 2 : 1); s += p > 9 ? p - 9 : p }
    c = (10 - s % 10) % 10; n = $1 c
    printf "%s.%s.%s", substr(n, 1, 1), substr(n, 2, 3), substr(n, 5, 3) }'
}
clients=""
i=0
for name in "ANA PAULA MOREIRA" "BRUNO CESAR LIMA" "CARLA DUARTE" "DANIEL FERRAZ" "EDUARDA GOMES" \
  "FABIO HENRIQUE ALVES" "GABRIELA ITO" "HELENA JARDIM" "IGOR KLEIN" "JULIANA LOPES" \
  "LUCAS MARTINS" "MARIANA NOGUEIRA"; do
  i=$((i + 1))
  clients="$clients('$(account $((104350 + i * 7331)))', '$name', 'CLI-$((1000 + i))', '$((31245600000 + i * 1117))', 'SIM'),"
done
sqlite3 "$folder/ZEL.mdb" <<SQL
UPDATE ZEL_Parametro SET PR_Arquivo = '$folder/EDI/edi';
INSERT INTO ZEL_Empresa (EM_Codigo, EM_Cod_Convenio, EM_Nome, EM_Sigla) VALUES (1, '123', 'COMERCIAL AURORA', 'CA');
INSERT INTO ZEL_Clientes (CL_Cta_Corrente, CL_Nome, CL_Id_Emp, CL_CNPJ_CPF, CL_Selecionado) VALUES ${clients%,};
SQL
mkdir -p "$folder/Remessas/CV000123"
batch lote --empresa 1 --lote 1 --valor 89,90 --vencimento "$(date -d '+10 days' +%d/%m/%Y)" --confirmar
sqlite3 "$folder/ZEL.mdb" "UPDATE ZEL_Remessas SET RM_Vlr_Debito = 45 + (RM_Id * 3745 % 18000) / 100.0;"
batch relatorio bordero --empresa 1 --lote 1 --pdf "$work/bordero.pdf"

# A page of the borderô as printed.
pdftoppm -png -r 100 -f 1 -l 1 -singlefile "$work/bordero.pdf" "$work/bordero"
convert "$work/bordero.png" -trim -bordercolor white -border 24 -strip -colors 32 "PNG8:$docs/bordero.png"

# The program's own windows.
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
export DISPLAY="$display"
sleep 1
(cd "$folder" && LANG=C.UTF-8 exec ./zel) >"$work/zel.log" 2>&1 &
zel=$!

# The id of a visible window whose title matches, once it shows (at most 15 s).
window() {
  for _ in $(seq 60); do
    id="$(xdotool search --onlyvisible --name "$1" 2>/dev/null | tail -n 1)"
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.25
  done
  echo "$0: no window \"$1\" came up" >&2
  return 1
}
keys() { # keys WINDOW KEY...
  target="$1"
  shift
  xdotool windowfocus --sync "$target" key --delay 80 "$@"
  sleep 1
}
shoot() { # shoot NAME: the whole screen, in few colours
  import -window root "$work/$1.png"
  convert "$work/$1.png" -strip -colors 64 "PNG8:$docs/$1.png"
}

# Each window is looked for before keys go to it, so that a window that never comes stops the run.
compaction="$(window '^Compactação do Banco de Dados$')"
keys "$compaction" Escape # no compaction
companies="$(window '^EMPRESAS$')"
keys "$companies" alt+s # the company in use
main="$(window 'BITO AUTOM')"
shoot main-window
keys "$main" Home Down Down Down Down Down Return # Consultar lote Existente
lots="$(window '^REGISTRO DE LOTES$')"
keys "$lots" F10 # the lot
lot="$(window '^LOTE = ')"
shoot lot
keys "$lot" Escape
keys "$(window '^REGISTRO DE LOTES$')" Escape
keys "$main" End Up Return # Parâmetros
parameters="$(window '^PARÂMETROS$')"
shoot parametros
keys "$parameters" Escape
# A return the transfer program left in the return folder, as the return screen lists it.
printf 'A2123 %s\r\n' "$(date +%Y%m%d)" >"$folder/Retornos/RET0001.Dbt"
keys "$main" Home Down Down Down Down Down Down Down Down Down Return # Processar Retorno
returns="$(window '^PROCESSAR RETORNO$')"
shoot retorno
keys "$returns" Escape
echo "Made $docs/main-window.png, $docs/lot.png, $docs/parametros.png, $docs/retorno.png and $docs/bordero.png"
