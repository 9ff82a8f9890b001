/* Helpers of the page template. */
(function($) {
	/* Moves elements to the front of their parent while condition holds, back when it does not. */
	$.prioritize = function($elements, condition) {
		var key = '__prioritize';
		if (typeof $elements != 'jQuery') $elements = $($elements);
		$elements.each(function() {
			var $e = $(this), $p, $parent = $e.parent();
			if ($parent.length == 0) return;
			if (!$e.data(key)) {
				if (!condition) return;
				$p = $e.prev();
				if ($p.length == 0) return;
				$e.prependTo($parent);
				$e.data(key, $p);
			} else {
				if (condition) return;
				$p = $e.data(key);
				$e.insertAfter($p);
				$e.removeData(key);
			}
		});
	};
	/* The text of a table cell as a number, NaN when it holds none. */
	$.cellNumber = function(cell) {
		var v = parseFloat($(cell).text());
		return isNaN(v) ? NaN : v;
	};
})(jQuery);
