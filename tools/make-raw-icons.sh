#!/bin/sh
# SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
# The window icon's small sizes as raw RGBA bytes: Qt builds them into an
# image without starting its image readers, which costs start-up time.
# Run after regenerating the artwork (needs ImageMagick).
set -eu
cd "$(dirname "$0")/../resources/icons"
for size in 16 32 48; do
    convert "qel-vexora-$size.png" -depth 8 "rgba:qel-vexora-$size.rgba"
done
