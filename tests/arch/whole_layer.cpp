// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
// Nothing of its own: the programs built from this file consist of a layer's
// whole archive, to see that every object in it links.
int main()
{
    return 0;
}
