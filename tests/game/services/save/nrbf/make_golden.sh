#!/bin/sh
# Rewrites the reference save files in golden/ with the platform's BinaryFormatter (Mono).
# Needs the Debian packages mono-runtime and mono-mcs.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=$(mktemp -d)
trap 'rm -rf "$build"' EXIT
mcs -nologo -out:"$build/Assembly-CSharp.exe" "$here/UserDataTool.cs"
mkdir -p "$here/golden"
mono "$build/Assembly-CSharp.exe" goldens "$here/golden"
mono --version | head -n 1 > "$here/golden/MONO_VERSION"
