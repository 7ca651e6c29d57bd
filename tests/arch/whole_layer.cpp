// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
// Nothing of its own: the shared objects built from this file consist of a
// layer's whole archive, to see that every object in it links.
