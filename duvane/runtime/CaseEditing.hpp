#pragma once
// Helpers of the case-file functions that the nyra routines share.
#include <string>

#include "dictionary/DictionaryTree.hpp"

// A case-file key names a file below the case directory: relative, no "..".
bool valid_case_key(const std::string& key);
// The entry at path below root as getItem would find it, without creating anything; null when absent.
DUVA::Item* find_existing_item(DUVA::Item* root, const std::string& path);

class DuvaneCase;
// Why the mesh step must not run in caseDir: an entry its case-file list keeps as the user's, or an
// input of the setup, lies in a folder the mesh step replaces; "" when none does.
std::string mesh_step_refusal(DuvaneCase& session, const std::string& caseDir);
