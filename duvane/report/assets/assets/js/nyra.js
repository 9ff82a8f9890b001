/* Display toggles of the report pages, called from onclick and onchange attributes. */

/* Shows the element with display styl when it is hidden, hides it otherwise. */
function jsToggle(name, styl) {
	var e = document.getElementById(name);
	if (!e) return;
	e.style.display = (e.style.display == 'none') ? styl : 'none';
}

/* The y+ details row of a speedline. */
function jsYPlus(speedline) {
	jsToggle('yPlus-' + speedline, 'table-row');
}

/* The mesh details row of a speedline. */
function jsMeshDetails(speedline) {
	jsToggle('meshDetails-' + speedline, 'table-row');
}

/* Shows the picture of the chosen option of an interface list and hides the others. */
function switchSelect(cboxitem) {
	var chosen = cboxitem.options[cboxitem.selectedIndex].value;
	for (var i = 0; i < cboxitem.options.length; ++i) {
		var e = document.getElementById(cboxitem.options[i].value);
		if (e) e.style.display = (cboxitem.options[i].value == chosen) ? 'block' : 'none';
	}
}
