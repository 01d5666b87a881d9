#!/usr/bin/env bash
# Fails on an #include in src/ or tests/ that breaks the layering: one that reaches up or
# sideways to a layer the includer may not use, one into another layer's internals, a Qt header
# in a layer that must build without Qt, and a Qt Widgets header outside the window.
#
# Usage: scripts/check-includes.sh [TREE]   (TREE defaults to the checkout holding this script)
set -euo pipefail
tree=${1:-"$(dirname "$0")/.."}
cd "$tree"

# What each layer may use directly; what those may use follows (the arrows point down only).
declare -A uses=(
    [expr]="" [Vecs]="" [surface]=""
    [iMenus]="surface"
    [model]="expr Vecs iMenus"
    [render]="model surface"
    [platform]="surface"
    [picture]="render platform"
    [cli]="picture"
    [MainUnit]="picture cli"
    # The tests' shared helpers serve the tests of every layer below the two programs.
    [support]="picture"
)
# How much of Qt a layer may include; the others include none of it. The tests of a layer may
# also use Qt Test where their layer may use Qt at all.
declare -A qtLevel=([platform]=gui [picture]=gui [cli]=gui [MainUnit]=widgets)

# A layer's subfolders are its internals, kept from the other layers, except those named here as
# part of what it offers (as "layer/subfolder").
publicFolders=()
# Headers at the top of a layer's folder that it keeps to itself, as "layer/Header.h".
internalHeaders=(
    # The language's and the interpreter's own headers; src/expr/README.md names expr's door.
    expr/Check.h expr/Evaluate.h expr/FaultWatch.h expr/InterpreterReading.h expr/Normalize.h
    expr/NumericLib.h expr/Operations.h expr/Prepare.h expr/TextWalk.h expr/Tokens.h
)

# Crossings that are known and kept for now, as "file|layer it includes" (one reason each). An
# entry that no longer matches anything fails the check, so that the list only shrinks.
exceptions=(
    # Frames of the whole painter, drawn on the Qt canvas and written by its PNG writer.
    "tests/platform/QtCanvasBandsTest.cpp|iMenus"
    "tests/platform/QtCanvasBandsTest.cpp|model"
    "tests/platform/QtCanvasBandsTest.cpp|render"
    "tests/platform/PngFileTest.cpp|iMenus"
    "tests/platform/PngFileTest.cpp|model"
    "tests/platform/PngFileTest.cpp|render"
    # The file size limit of the command-line tests, shared with the output file's test.
    "tests/platform/OutputFileTest.cpp|cli"
)

qtHeaders=$(qtpaths6 --query QT_INSTALL_HEADERS 2>/dev/null || true)
[[ -d "$qtHeaders/QtCore" ]] || qtHeaders=$(ls -d /usr/include/*/qt6 2>/dev/null | head -n1)
if [[ ! -d "$qtHeaders/QtCore" ]]; then
    echo "check-includes: the Qt 6 headers were not found (is qt6-base-dev installed?)" >&2
    exit 2
fi

isLayer() { [[ -v "uses[$1]" && $1 != support ]]; }

# below[L>M] is set when layer L may use layer M, directly or through the layers it uses.
declare -A below=()
addBelow() {
    local root=$1 layer=$2 next
    for next in ${uses[$layer]}; do
        if [[ ! -v "below[$root>$next]" ]]; then
            below[$root>$next]=1
            addBelow "$root" "$next"
        fi
    done
}
for layer in "${!uses[@]}"; do
    addBelow "$layer" "$layer"
done

contains() {
    local wanted=$1 item
    shift
    for item in "$@"; do
        if [[ $item == "$wanted" ]]; then
            return 0
        fi
    done
    return 1
}

# qtKind[header]: widgets for a header of Qt Widgets or of a module built on it, gui for the
# rest of Qt.
declare -A qtKind=()
findQtKind() {
    local header=$1 module kind=gui
    for module in QtWidgets QtOpenGLWidgets QtPrintSupport; do
        if [[ $header == "$module" || $header == "$module/"* || -e "$qtHeaders/$module/$header" ]]
        then
            kind=widgets
        fi
    done
    qtKind[$header]=$kind
}

faults=()
usedExceptions=()
fault() { faults+=("$1: $2"); }

# Whether the crossing is a known one; notes that its entry is still needed.
excepted() {
    local entry="$1|$2"
    if ! contains "$entry" "${exceptions[@]}"; then
        return 1
    fi
    usedExceptions+=("$entry")
}

checkLayerInclude() {
    local file=$1 owner=$2 path=$3
    local target=${path%%/*} rest=${path#*/}
    if [[ $target == "$owner" ]]; then
        return 0
    elif [[ $target == support ]]; then
        if [[ $file != tests/* ]]; then
            fault "$file" "includes the tests' $path"
        fi
    elif [[ ! -v "below[$owner>$target]" ]] && ! excepted "$file" "$target"; then
        fault "$file" "includes $path: $owner may not use $target"
    elif [[ $rest == */* ]] && ! contains "$target/${rest%%/*}" "${publicFolders[@]}"; then
        fault "$file" "includes $path, inside $target's own ${rest%%/*}/"
    elif contains "$path" "${internalHeaders[@]}"; then
        fault "$file" "includes $path, which $target keeps to itself"
    fi
}

checkQtInclude() {
    local file=$1 owner=$2 header=$3
    local allowed=${qtLevel[$owner]:-none}
    if [[ $allowed == none ]]; then
        fault "$file" "includes <$header>: $owner builds without Qt"
        return 0
    fi
    if [[ ! -v "qtKind[$header]" ]]; then
        findQtKind "$header"
    fi
    if [[ $allowed == gui && ${qtKind[$header]} == widgets ]]; then
        fault "$file" "includes <$header>: only the window uses Qt Widgets"
    fi
}


mapfile -t files < <(find src tests -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' \
    -o -name '*.cc' \) | LC_ALL=C sort)
declare -A owners=()
for file in "${files[@]}"; do
    rest=${file#*/}
    owners[$file]=${rest%%/*}
    if ! isLayer "${owners[$file]}" && [[ $file != tests/support/* ]]; then
        fault "$file" "lies in no layer's folder"
    fi
done

includeLine='^([^:]+):[[:space:]]*#[[:space:]]*include[[:space:]]*([<"])([^>"]+)'
while IFS= read -r line; do
    if [[ ! $line =~ $includeLine ]]; then
        continue
    fi
    file=${BASH_REMATCH[1]} bracket=${BASH_REMATCH[2]} path=${BASH_REMATCH[3]}
    if [[ $path == *..* ]]; then
        fault "$file" "includes $path by a path out of its folder"
    elif isLayer "${path%%/*}" || [[ $path == support/* ]]; then
        checkLayerInclude "$file" "${owners[$file]}" "$path"
    elif [[ $bracket == '<' && $path =~ ^Q[A-Za-z]+(/|$) ]]; then
        checkQtInclude "$file" "${owners[$file]}" "$path"
    fi
done < <(grep -HE '^[[:space:]]*#[[:space:]]*include' "${files[@]}")

for entry in "${exceptions[@]}"; do
    if ! contains "$entry" "${usedExceptions[@]}"; then
        fault "${entry%%|*}" "no longer uses ${entry#*|}: delete its exception here"
    fi
done

if ((${#faults[@]} > 0)); then
    printf 'check-includes: %s\n' "${faults[@]}" >&2
    exit 1
fi
echo "check-includes: every include keeps to its layer's arrows"
